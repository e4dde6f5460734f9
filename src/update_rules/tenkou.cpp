// The weather deciders and their effects on provinces, castles and generals.
#include "update_rules/tenkou.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/busho.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"
#include "update_rules/busyo_heisuu.h"

namespace {

// The empty mark of the 8-bit lists below; List8_Add fills the first slot holding it, and the
// lists of struck provinces end at it.
constexpr uint8_t kNone8 = 255;

// The two-month turns.
constexpr uint8_t kTurn0 = 0;
constexpr uint8_t kTurn1 = 1;
constexpr uint8_t kTurn2 = 2;
constexpr uint8_t kTurn3 = 3;
constexpr uint8_t kTurn4 = 4;
constexpr uint8_t kTurn5 = 5;

// The chances of the kinds rolled once a turn, by turn (0 none).
constexpr int8_t kOoameKakuritu[6] = {0, 10, 20, 10, 0, 0};
constexpr int8_t kTaifuuKakuritu[6] = {0, 0, 20, 30, 10, 0};
constexpr int8_t kKanbatuKakuritu[6] = {0, 0, 10, 20, 0, 0};
// Fine weather is prevented by this chance in turns 1 to 3; the epidemic in every turn.
constexpr int8_t kKoutenSosegi = 80;
constexpr int8_t kEkibyouSosegi = 97;
// Heavy snow falls on 奥羽 with this chance and on 北陸 with the next, each rolled on its own in turns
// 5 and 0, so a turn may bring snow to neither, one or both.
constexpr int8_t kOuuYuki = 30;
constexpr int8_t kHokurikuYuki = 50;
// A typhoon's possible provinces are each struck with this chance.
constexpr int8_t kTaifuuKanou = 50;
// A famine strikes a bad-harvest province with 20 % (escape 80 %), one already in famine with 10 %.
constexpr int8_t kKikinNogare = 80;
constexpr int8_t kKikinNogare2 = 90;
// An epidemic spreads to each neighbour with this chance.
constexpr int8_t kEkibyouKansen = 20;

// The harvest rates that decide the bad and the good harvest.
constexpr int kKyousakuJougen = 80;
// A province qualifies for a bad harvest only below 80 and for a good one only from 120, so a rate
// of 80 to 119 can get neither.
constexpr int kHousakuKagen = 120;
// The cap on every harvest rate raised here, castle and province alike.
constexpr uint8_t kSyuukakuMax = 250;

bool Turn_Is(uint8_t a, uint8_t b) {
    return sys.turn == a || sys.turn == b;
}

// The number of events of a kind that happens: 1 (60 %), 2 (30 %) or 3 (10 %).
int Kensuu_Draw() {
    // For example, a draw of 75 is past 60 but below 90, so two events happen.
    const int d = Ransuu(100);
    return d < 60 ? 1 : d < 90 ? 2 : 3;
}

// A value lowered by a factor: truncated, and never below 1 (a value of 0 thus becomes 1).
template <typename T>
void Lower(T& value, int64_t num, int64_t den) {
    // The product is taken in 64 bits, so a large value times a factor in per mille cannot
    // overflow before the division. For example, public order 200 under heavy rain with t = 50
    // gives 200 * 850 / 1000 = 170.
    const int64_t v = static_cast<int64_t>(value) * num / den;
    value = static_cast<T>(v < 1 ? 1 : v);
}
// A value raised by a factor, held at the cap.
template <typename T>
void Raise(T& value, int64_t num, int64_t den, int64_t cap) {
    // The result has no lower bound, only the cap. For example, fine weather with r = 0 raises a
    // rate of 220 to 264, which is held at 250.
    const int64_t v = static_cast<int64_t>(value) * num / den;
    value = static_cast<T>(v > cap ? cap : v);
}

// The castles of the province, castle by castle in id order.
template <typename Effect>
void Kuni_Siro_Each(int8_t province, Effect effect) {
    if (!Kuni_Id_Valid(province))
        return;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    // The castles of a province form one id range [first, end); the start is held at 0 and the end
    // at SIRO_MAX, so the loop stays inside siro_table.
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c)
        effect(siro_table[c]);
}

// A list with no empty slot left drops the value; the callers still add it to their count.
void List8_Add(uint8_t* list, int n, uint8_t value) {
    for (int i = 0; i < n; ++i) {
        if (list[i] == kNone8) {
            list[i] = value;
            return;
        }
    }
}

// One draw t cuts provisions and kokudaka by t per mille and public order by 10 % more; a second
// draw u cuts the harvest rate. With t = 50 and u = 100, provisions of 1000 fall to 950 and a
// harvest rate of 100 falls to 70.
void Ooame_Siro(siro& s) {
    const int t = Ransuu(101);
    const int u = Ransuu(201);
    Lower(s.provisions, 1000 - t, 1000);
    Lower(s.kokudaka, 1000 - t, 1000);
    Lower(s.public_order, 900 - t, 1000);
    Lower(s.harvest_rate, 800 - u, 1000);
}

// The same draw t cuts every field but the harvest rate, which takes its own draw u.
void Taifuu_Siro(siro& s) {
    const int t = Ransuu(51);
    const int u = Ransuu(101);
    Lower(s.level, 1000 - t, 1000);
    Lower(s.provisions, 1000 - t, 1000);
    Lower(s.kokudaka, 1000 - t, 1000);
    Lower(s.town, 1000 - t, 1000);
    // A port level of -1 is left as it is; Lower would turn it into 1.
    if (s.port_level != -1)
        Lower(s.port_level, 1000 - t, 1000);
    Lower(s.public_order, 1000 - t, 1000);
    Lower(s.harvest_rate, 1000 - u, 1000);
}

// Drought cuts the harvest rate harder than heavy rain: with u = 0 a rate of 100 falls to 60,
// against 80.
void Kanbatu_Siro(siro& s) {
    const int t = Ransuu(101);
    const int u = Ransuu(201);
    Lower(s.provisions, 1000 - t, 1000);
    Lower(s.kokudaka, 1000 - t, 1000);
    Lower(s.public_order, 900 - t, 1000);
    Lower(s.harvest_rate, 600 - u, 1000);
}

// The rate is multiplied by 1.2 to 1.5, so a rate of 100 with r = 0 becomes 120.
void Kouten_Siro(siro& s) {
    const int r = Ransuu(301);
    Raise(s.harvest_rate, 1200 + r, 1000, kSyuukakuMax);
}

// Support and public order share the draw b and fall to 60 % or more; the harvest rate falls by
// the draw a.
void Kyousaku_Siro(siro& s) {
    const int a = Ransuu(11);
    const int b = Ransuu(31);
    Lower(s.support, 60 + b, 100);
    Lower(s.public_order, 60 + b, 100);
    Lower(s.harvest_rate, 80 + a, 100);
}

// The draw a raises both support and the harvest rate; support is held at 255 and public order at
// 200.
void Housaku_Siro(siro& s) {
    const int a = Ransuu(11);
    const int b = Ransuu(21);
    Raise(s.support, 100 + a, 100, 255);
    Raise(s.public_order, 100 + b, 100, 200);
    Raise(s.harvest_rate, 110 + a, 100, kSyuukakuMax);
}

void Kikin_Siro(siro& s) {
    const int a = Ransuu(11);
    const int b = Ransuu(21);
    Lower(s.provisions, 70 + b, 100);
    Lower(s.kokudaka, 90 + a, 100);
    Lower(s.town, 80 + a, 100);
    Lower(s.support, 80 + b, 100);
    Lower(s.public_order, 70 + b, 100);
}

void Ekibyou_Siro(siro& s) {
    const int a = Ransuu(11);
    Lower(s.kokudaka, 80 + a, 100);
    Lower(s.town, 70 + a, 100);
    // Only a production of 2 or more falls; 1, 0 and none (-1) stay.
    if (s.gun_production > 1)
        --s.gun_production;
    Lower(s.support, 90 + a, 100);
    Lower(s.public_order, 80 + a, 100);
}

// Snow adds 10 + a points to the harvest rate instead of applying a factor, held at 250.
void Ooyuki_Siro(siro& s) {
    const int a = Ransuu(11);
    s.harvest_rate = static_cast<uint8_t>(std::min<int>(s.harvest_rate + 10 + a, kSyuukakuMax));
}

// The fine_weather mark later keeps the province out of the bad harvest.
void Kouten_Kuni(int8_t p) {
    kuni_table[p].fine_weather = 1;
    Kuni_Siro_Each(p, Kouten_Siro);
}

// Rain or typhoon keeps a province out of the drought.
bool Ame_Kaze(const kuni& k) {
    return k.heavy_rain != 0 || k.typhoon != 0;
}
// Any of the three marks keeps a province out of fine weather and the good harvest.
bool Ame_Kaze_Hideri(const kuni& k) {
    return Ame_Kaze(k) || k.drought != 0;
}

// The origins of a kind that strikes a drawn province: each event draws one; a province that
// bears the blocking marks loses its event.
template <typename Blocked, typename Exec>
void Kigen_Hantei(const int8_t (&chance)[6], Blocked blocked, Exec exec) {
    // The list and the count are cleared before the roll, so a turn without the kind still reports
    // 0 entries through Tenkou_Kensuu_Get.
    tenkou_joutai_rec& t = tenkou_joutai;
    std::fill(std::begin(t.kigen), std::end(t.kigen), kNone8);
    t.count = 0;
    // The turn is checked before it indexes the chance table, so a turn above 5 reads nothing.
    if (sys.turn > kTurn5 || chance[sys.turn] == 0 || Kakuritu_Hantei(chance[sys.turn]) != 1)
        return;
    const int n = Kensuu_Draw();
    for (int i = 0; i < n; ++i) {
        // Each event draws a province at random and separately. Under heavy rain a province drawn
        // twice is struck twice and listed twice.
        const int8_t p = static_cast<int8_t>(Ransuu(KUNI_MAX));
        if (blocked(kuni_table[p]))
            continue;
        exec(p);
        List8_Add(t.kigen, TENKOU_KIGEN_MAX, static_cast<uint8_t>(p));
        ++t.count;
    }
}

}  // namespace

// ---- The deciders ----

void Tenkou_Ooame_Hantei() {
    // Heavy rain is never blocked. The step runs it first, so its marks on origins and neighbours
    // can then block the drought.
    Kigen_Hantei(
        kOoameKakuritu, [](const kuni&) { return false; }, Tenkou_Ooame_Exec);
}

// A typhoon draws a row of the path table, not a province; the row number is what kigen records.
void Tenkou_Taifuu_Hantei() {
    tenkou_joutai_rec& t = tenkou_joutai;
    std::fill(std::begin(t.kigen), std::end(t.kigen), kNone8);
    t.count = 0;
    if (sys.turn > kTurn5 || kTaifuuKakuritu[sys.turn] == 0 ||
        Kakuritu_Hantei(kTaifuuKakuritu[sys.turn]) != 1)
        return;
    const int n = Kensuu_Draw();
    for (int i = 0; i < n; ++i) {
        const int row = Ransuu(kTaifuuKeiroRows);
        Tenkou_Taifuu_Exec(row);
        List8_Add(t.kigen, TENKOU_KIGEN_MAX, static_cast<uint8_t>(row));
        ++t.count;
    }
}

void Tenkou_Kanbatu_Hantei() {
    Kigen_Hantei(kKanbatuKakuritu, Ame_Kaze, Tenkou_Kanbatu_Exec);
}

void Tenkou_Kouten_Hantei() {
    tenkou_joutai_rec& t = tenkou_joutai;
    std::fill(std::begin(t.kigen), std::end(t.kigen), kNone8);
    t.count = 0;
    // The roll is inverted: fine weather comes when the 80 % roll fails, so with 20 % in turns 1
    // to 3.
    if (sys.turn < kTurn1 || sys.turn > kTurn3 || Kakuritu_Hantei(kKoutenSosegi) == 1)
        return;
    const int n = Kensuu_Draw();
    for (int i = 0; i < n; ++i) {
        const int8_t p = static_cast<int8_t>(Ransuu(KUNI_MAX));
        if (Ame_Kaze_Hideri(kuni_table[p]))
            continue;
        Tenkou_Kouten_Exec(p);
        List8_Add(t.kigen, TENKOU_KIGEN_MAX, static_cast<uint8_t>(p));
        ++t.count;
    }
}

void Tenkou_Kyousaku_Hantei() {
    if (sys.turn == kTurn3)
        Tenkou_Kyousaku_Exec();
}

void Tenkou_Housaku_Hantei() {
    if (sys.turn != kTurn3)
        return;
    // Good harvests are recorded in tenkou_joutai.housaku and bear no province mark, so the array
    // is cleared before Tenkou_Housaku_Exec sets 1 on the provinces struck.
    std::fill(std::begin(tenkou_joutai.housaku), std::end(tenkou_joutai.housaku), kNone8);
    Tenkou_Housaku_Exec();
}

void Tenkou_Kikin_Hantei() {
    if (Turn_Is(kTurn5, kTurn0))
        Tenkou_Kikin_Exec();
}

void Tenkou_Ekibyou_Hantei() {
    // The epidemic comes when the 97 % roll fails, 3 % in any turn.
    if (Kakuritu_Hantei(kEkibyouSosegi) == 1)
        return;
    // The origin is the province of a randomly drawn castle, so a province with more castles is
    // likelier to be drawn; a castle whose province is not valid brings no epidemic.
    const int16_t castle = static_cast<int16_t>(Ransuu(SIRO_MAX));
    const int8_t p = siro_table[castle].province;
    if (Kuni_Id_Valid(p))
        Tenkou_Ekibyou_Exec(p);
}

void Tenkou_Ooyuki_Hantei() {
    tenkou_joutai_rec& t = tenkou_joutai;
    std::fill(std::begin(t.yuki), std::end(t.yuki), kNone8);
    t.count = 0;
    if (!Turn_Is(kTurn5, kTurn0))
        return;
    if (Kakuritu_Hantei(kOuuYuki) == 1) {
        Tenkou_Ooyuki_Exec(TENKOU_TIHOU_OUU);
        List8_Add(t.yuki, TENKOU_YUKI_MAX, TENKOU_TIHOU_OUU);
        ++t.count;
    }
    if (Kakuritu_Hantei(kHokurikuYuki) == 1) {
        Tenkou_Ooyuki_Exec(TENKOU_TIHOU_HOKURIKU);
        List8_Add(t.yuki, TENKOU_YUKI_MAX, TENKOU_TIHOU_HOKURIKU);
        ++t.count;
    }
}

// Kinds 0 to 3 and 8 share one count, which every decider that records entries clears, so the
// count is that of the last such decider run.
uint8_t Tenkou_Kensuu_Get(uint8_t kind) {
    tenkou_joutai_rec& t = tenkou_joutai;
    bool turn_ok = false;
    uint8_t kuni::*mark = nullptr;
    switch (kind) {
        case TENKOU_KYOUSAKU:
            turn_ok = sys.turn == kTurn3;
            mark = &kuni::bad_harvest;
            break;
        case TENKOU_HOUSAKU:
            turn_ok = sys.turn == kTurn3;
            break;
        case TENKOU_KIKIN:
            turn_ok = Turn_Is(kTurn5, kTurn0);
            mark = &kuni::famine;
            break;
        case TENKOU_EKIBYOU:
            turn_ok = true;
            mark = &kuni::epidemic;
            break;
        default:
            return static_cast<uint8_t>(std::clamp<int16_t>(t.count, 0, 255));
    }
    // The province list is cleared before the turn check, so in a turn that does not allow the
    // kind the list is empty and the result is 0.
    std::fill(std::begin(t.kuni), std::end(t.kuni), kNone8);
    uint8_t n = 0;
    if (!turn_ok)
        return 0;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        // The good harvest has no mark pointer and reads tenkou_joutai.housaku instead.
        const bool marked = mark != nullptr ? kuni_table[p].*mark != 0 : t.housaku[p] == 1;
        if (marked)
            t.kuni[n++] = static_cast<uint8_t>(p);
    }
    return n;
}

// ---- The effects ----

namespace {

// The province and each of its first neighbours: marked, and every castle struck.
template <typename Effect>
void Kuni_Kinrin_Utu(int8_t province, uint8_t kuni::*mark, Effect effect) {
    // The member pointer picks which mark is set, so rain and drought share this spread to the
    // first neighbours; neighbours that are not valid are skipped.
    if (!Kuni_Id_Valid(province))
        return;
    const auto strike = [&](int8_t p) {
        kuni_table[p].*mark = 1;
        Kuni_Siro_Each(p, effect);
    };
    strike(province);
    for (int8_t n : kuni_table[province].neighbours1) {
        if (Kuni_Id_Valid(n))
            strike(n);
    }
}

}  // namespace

void Tenkou_Ooame_Exec(int8_t province) {
    Kuni_Kinrin_Utu(province, &kuni::heavy_rain, Ooame_Siro);
}

void Tenkou_Taifuu_Exec(int row) {
    if (row < 0 || row >= kTaifuuKeiroRows)
        return;
    // Entry 0 of the row is always struck, entries 1 to 3 up to the first -1, and entries 4 to 7
    // each with 50 %, up to the first -1.
    const int8_t* path = kousin_sinkou.taifuu_keiro[row];
    const auto strike = [](int8_t p) {
        if (!Kuni_Id_Valid(p))
            return;
        kuni& k = kuni_table[p];
        k.typhoon = 1;
        k.closed = 1;
        k.sea_closed = 1;
        Kuni_Siro_Each(p, Taifuu_Siro);
    };
    strike(path[0]);
    for (int i = 1; i <= 3 && path[i] != -1; ++i)
        strike(path[i]);
    // This loop starts at 4 wherever the previous one stopped, so with {a, b, -1, x, y, ...} a and
    // b are struck, x is not, and y may be.
    for (int i = 4; i <= 7 && path[i] != -1; ++i) {
        if (Kakuritu_Hantei(kTaifuuKanou) == 1)
            strike(path[i]);
    }
}

void Tenkou_Kanbatu_Exec(int8_t province) {
    Kuni_Kinrin_Utu(province, &kuni::drought, Kanbatu_Siro);
}

void Tenkou_Kouten_Exec(int8_t province) {
    if (!Kuni_Id_Valid(province))
        return;
    // Every province of the origin's second-division region that bears no rain, typhoon or drought
    // mark gets fine weather. A province marked fine earlier can be struck again.
    const uint8_t region = kuni_table[province].region2;
    // The origin lies in its own region, so it is struck a second time below.
    Kouten_Kuni(province);
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        const kuni& k = kuni_table[p];
        if (k.region2 == region && !Ame_Kaze_Hideri(k))
            Kouten_Kuni(p);
    }
}

// The result is the castles' harvest rates weighted by kokudaka: castles of 1000 koku at 100 and
// 3000 koku at 60 yield 1000 + 1800 = 2800, which gives 2800 * 100 / 4000 = 70.
void Tenkou_KuniSyuukaku_Calc(uint8_t (&rates)[KUNI_MAX]) {
    int64_t yield[KUNI_MAX] = {};
    int64_t koku[KUNI_MAX] = {};
    for (const siro& s : siro_table) {
        if (!Kuni_Id_Valid(s.province))
            continue;
        yield[s.province] += static_cast<int64_t>(s.kokudaka) * s.harvest_rate / 100;
        koku[s.province] += s.kokudaka;
    }
    for (int p = 0; p < KUNI_MAX; ++p) {
        // A province whose castles hold no kokudaka has no harvest to rate.
        const int64_t rate = koku[p] > 0 ? yield[p] * 100 / koku[p] : 0;
        rates[p] = static_cast<uint8_t>(std::clamp<int64_t>(rate, 0, kSyuukakuMax));
    }
}

void Tenkou_Kyousaku_Exec() {
    uint8_t rates[KUNI_MAX];
    Tenkou_KuniSyuukaku_Calc(rates);
    bool struck[KUNI_MAX] = {};
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        // Every decision is drawn from the rates taken before any castle changes, and all
        // decisions come before the effects draw.
        if (rates[p] >= kKyousakuJougen || kuni_table[p].fine_weather != 0)
            continue;
        const int d = Ransuu(51);
        // A bad harvest needs rate + 20 < 50 + d: a rate of 60 needs d above 30, and a rate of 30
        // or less needs only d of at least 1.
        struck[p] = rates[p] + 20 < 50 + d;
    }
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (!struck[p])
            continue;
        kuni_table[p].bad_harvest = 1;
        Kuni_Siro_Each(p, Kyousaku_Siro);
    }
}

void Tenkou_Housaku_Exec() {
    uint8_t rates[KUNI_MAX];
    Tenkou_KuniSyuukaku_Calc(rates);
    bool struck[KUNI_MAX] = {};
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (rates[p] < kHousakuKagen || Ame_Kaze_Hideri(kuni_table[p]))
            continue;
        const int d = Ransuu(81);
        // A good harvest needs 100 + d < rate - 20: a rate of 150 needs d below 30, and a rate of
        // 120 cannot pass.
        struck[p] = 100 + d < rates[p] - 20;
    }
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (!struck[p])
            continue;
        tenkou_joutai.housaku[p] = 1;
        Kuni_Siro_Each(p, Housaku_Siro);
    }
}

void Tenkou_Kikin_Exec() {
    // kikin_kaisuu counts how often each province was struck this turn. A province reached from
    // several origins is struck and counted each time, up to 255.
    uint8_t* hits = tenkou_joutai.kikin_kaisuu;
    std::fill(hits, hits + KUNI_MAX, uint8_t{0});
    int8_t listed[KUNI_MAX];
    int n = 0;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (kuni_table[p].bad_harvest != 0)
            listed[n++] = p;
    }
    const auto strike = [hits](int8_t p) {
        if (!Kuni_Id_Valid(p))
            return;
        hits[p] = static_cast<uint8_t>(std::min(hits[p] + 1, 255));
        kuni_table[p].famine = 1;
        kuni_table[p].closed = 1;
        Kuni_Siro_Each(p, Kikin_Siro);
    };
    for (int i = 0; i < n; ++i) {
        const int8_t p = listed[i];
        // The famine mark is read as the loop goes, so a listed province already struck as a
        // neighbour earlier in the loop escapes with 90 %.
        const int8_t escape = kuni_table[p].famine != 0 ? kKikinNogare2 : kKikinNogare;
        if (Kakuritu_Hantei(escape) == 1)
            continue;
        strike(p);
        // The origin's second neighbours are struck with it, without a roll of their own.
        for (int8_t q : kuni_table[p].neighbours2)
            strike(q);
    }
}

void Tenkou_Ekibyou_Exec(int8_t province) {
    if (!Kuni_Id_Valid(province))
        return;
    kuni& origin = kuni_table[province];
    origin.epidemic = 1;
    for (int8_t n : origin.neighbours2) {
        if (!Kuni_Id_Valid(n))
            continue;
        if (Kakuritu_Hantei(kEkibyouKansen) == 1) {
            kuni_table[n].epidemic = 1;
            // castle_epidemic flags a province whose spread succeeded; only provinces not yet
            // flagged spread again below.
            origin.castle_epidemic = 1;
        }
    }
    // Every province reached spreads it further, but only along the origin's own list.
    for (int8_t i = 0; i < KUNI_MAX; ++i) {
        // A province is tried once here, even if it was reached during this loop. An origin with
        // no success in the first round is not flagged, so it gets a second round.
        if (kuni_table[i].epidemic == 0 || kuni_table[i].castle_epidemic != 0)
            continue;
        for (int8_t n : origin.neighbours2) {
            if (!Kuni_Id_Valid(n) || kuni_table[n].epidemic != 0)
                continue;
            if (Kakuritu_Hantei(kEkibyouKansen) == 1) {
                kuni_table[n].epidemic = 1;
                kuni_table[i].castle_epidemic = 1;
            }
        }
    }
    // The 255 fill ends the list for Tenkou_EkibyouBusyo_Exec when fewer than KUNI_MAX provinces
    // are struck.
    uint8_t struck[KUNI_MAX];
    std::fill(std::begin(struck), std::end(struck), kNone8);
    int n = 0;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (kuni_table[p].epidemic == 0)
            continue;
        kuni_table[p].closed = 1;
        Kuni_Siro_Each(p, Ekibyou_Siro);
        struck[n++] = static_cast<uint8_t>(p);
    }
    Tenkou_EkibyouBusyo_Exec(struck, n);
}

void Tenkou_EkibyouBusyo_Exec(const uint8_t* provinces, int n) {
    if (provinces == nullptr)
        return;
    for (int i = 0; i < n && i < KUNI_MAX && provinces[i] != kNone8; ++i) {
        const int8_t p = static_cast<int8_t>(provinces[i]);
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            // Only active generals whose present castle lies in the listed province are struck.
            if (Busyo_IsKatudou(g) != 1 || Siro_Kuni_Get(Busyo_Genzaiti_Get(g)) != p)
                continue;
            busho& b = busho_table[g];
            const int age = Busyo_Nenrei_Get(g);
            const int t = Ransuu(101);
            const int u = Ransuu(21);
            // Signed: a life span above 100 gives a negative chance, and no loss.
            if (t < age * (100 - b.life_span) / 200)
                Lower(b.life_span, 80 + u, 100);
            // Soldiers fall to 80 to 100 %, at least 1, and are set through
            // Busyo_HeisuuSaitei_Set.
            const int64_t soldiers = static_cast<int64_t>(b.soldiers) * (80 + u) / 100;
            Busyo_HeisuuSaitei_Set(&b.soldiers, static_cast<uint32_t>(std::max<int64_t>(soldiers, 1)));
            const int w = Ransuu(300);
            // An illness of 16 or more is read as 16 + severity. Severity rises by 1 + w / 100,
            // held at 6: with w = 150 an illness of 0 becomes 18, and 21 becomes 22.
            int v = b.illness >= 16 ? b.illness - 16 : b.illness;
            v = std::min(v + 1 + w / 100, 6);
            b.illness = static_cast<uint8_t>(16 + v);
        }
    }
}

// Every province of the second-division region gets the snow; its mark and the closing are set
// before its castles' harvest rates rise.
void Tenkou_Ooyuki_Exec(uint8_t region) {
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        kuni& k = kuni_table[p];
        if (k.region2 != region)
            continue;
        k.heavy_snow = 1;
        k.closed = 1;
        Kuni_Siro_Each(p, Ooyuki_Siro);
    }
}
