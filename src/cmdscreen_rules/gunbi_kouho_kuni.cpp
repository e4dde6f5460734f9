// The province list of the armaments commands.
#include <algorithm>
#include <array>
#include <cstring>

#include "cmdscreen_rules/bouryaku_kuni.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/gunbi_siro_kouho.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_taisyou.h"
#include "core/daimyouk.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "data/query_list.h"

namespace {

// The stage lists of the plots whose whole list is built even by the availability pass.
constexpr uint8_t kTyuuryuuSaki = 3;
constexpr uint8_t kKakuninZenbuFirst = 81;
constexpr uint8_t kKakuninZenbuLast = 88;

// The levels of the betrayal and subversion executors by their target code.
struct bouryaku_code {
    uint8_t code;
    int level;
};
// Each pair gives a code and the plotter level its executor must reach. Target codes search for a
// province holding a target, and executor codes search for a province holding an executor.
constexpr bouryaku_code kTaisyouCodes[] = {{90, 90}, {92, 70}, {94, 110}, {96, 120}};
constexpr bouryaku_code kJikkouCodes[] = {{91, 90}, {93, 70}, {95, 110}, {97, 120}};

// The province list being built, and whether the availability pass lets it stop at its first.
class Kuni_Kouho {
public:
    // For example, with kouho_kakunin 1, code 0 stops at its first province, while code 3 or 85
    // builds the whole list.
    explicit Kuni_Kouho(uint8_t code)
        : stop_first_(kouho_kakunin == 1 && code != kTyuuryuuSaki &&
                      !(code >= kKakuninZenbuFirst && code <= kKakuninZenbuLast)) {}
    bool Has(int8_t p) const { return list_.Has(p); }
    void Add(int8_t p) { list_.Add(p); }
    // True only in stopping mode, once one province has been added; every scan checks this to end
    // early.
    bool Done() const { return stop_first_ && list_.n > 0; }
    // The list is filled with LIST8_AKI before the copy, so entries past the count never keep an
    // earlier build.
    void Store() const {
        std::memset(siji_sagyou.province_list, LIST8_AKI, sizeof siji_sagyou.province_list);
        for (int i = 0; i < list_.n; ++i)
            siji_sagyou.province_list[i] = static_cast<int8_t>(list_.id[i]);
        siji_sagyou.province_count = static_cast<int8_t>(list_.n);
        // The probe's short cut leaves the top row as it was.
        if (!stop_first_)
            siji_sagyou.province_top = 0;
    }

private:
    bool stop_first_;
    kouho_kuni_list list_;
};

// The castle scan of the commands on own castles: the provinces holding own castles, open ones
// only; a castle passing the castle test with a general passing the general test accepts its
// province.
template <typename SiroTest, typename BusyoTest, typename Ato>
void Jike_Scan(Kuni_Kouho& out, SiroTest siro_test, BusyoTest busyo_test, Ato ato, bool sea_test) {
    // Walks the acting house's provinces. A province is added at its first castle that passes the
    // castle test, holds a general passing the general test and then passes the after-test.
    for (int8_t p : Kouho_JikeKuni()) {
        if (out.Done())
            return;
        // Provinces already listed are skipped, so each is added at most once.
        if (!Kuni_Check(p, "Meirei_JikkouKuni_List") || !Kouho_Open(p) || out.Has(p))
            continue;
        if (sea_test && kuni_table[p].sea_closed != 0)
            continue;
        int16_t first = 0;
        int16_t end = 0;
        // The castles of p are the ids from first up to, but not including, end.
        Kuni_SiroRange_Get(p, &first, &end);
        for (int16_t c = first; c < end; ++c) {
            // The after-test runs only once a general is found; ships use it, and the other
            // commands use Sono_Mama.
            if (!siro_test(c) || Kouho_Busyo_Find(c, busyo_test) == BUSHO_NONE || !ato(c))
                continue;
            out.Add(p);
            break;
        }
    }
}

// The after-test of commands that need none: every castle passes.
bool Sono_Mama(int16_t) {
    return true;
}

// The castles of the province in id order.
template <typename F>
bool Kuni_Siro_Any(int8_t p, F f) {
    // Stops at the first castle f accepts, so later castles are not tested.
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(p, &first, &end);
    for (int16_t c = first; c < end; ++c) {
        if (f(c))
            return true;
    }
    return false;
}

// The generals at each castle, in id order, gathered once for the target searches of one build.
class Zaijou {
public:
    // Builds one chain per castle, in id order: head_ holds the first general and next_ links each
    // general to the next one at the same castle. For example, generals 4 and 9 at castle 2 give
    // head_[2] 4, next_[4] 9 and next_[9] BUSHO_NONE. Generals with no valid castle are left out,
    // and tail is needed only while the chains are built.
    Zaijou() {
        head_.fill(BUSHO_NONE);
        std::array<int16_t, SIRO_MAX> tail;
        tail.fill(BUSHO_NONE);
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            next_[g] = BUSHO_NONE;
            const int16_t c = Busyo_Siro_Get(g);
            if (!Siro_Id_Valid(c))
                continue;
            if (tail[c] == BUSHO_NONE)
                head_[c] = g;
            else
                next_[tail[c]] = g;
            tail[c] = g;
        }
    }
    template <typename F>
    bool Any(int16_t c, F f) const {
        // Follows the chain of castle c and stops at the first general f accepts.
        for (int16_t g = head_[c]; g != BUSHO_NONE; g = next_[g]) {
            if (f(g))
                return true;
        }
        return false;
    }

private:
    std::array<int16_t, SIRO_MAX> head_;
    std::array<int16_t, BUSHO_MAX> next_;
};

// Whether castle c holds a target of betrayal or subversion code `code` for the acting house.
bool Taisyou_Ari(uint8_t code, int16_t c, const Zaijou& zaijou) {
    // Codes 90 and 94 test the generals at the castle. Code 92 walks the acting house's betrayal
    // records, and code 96 scans every general by residence. Any other code finds nothing.
    const int8_t house = Kouho_Ie();
    const daimyouk& d = daimyouk_table[house];
    switch (code) {
        case 90:
            return zaijou.Any(c, [](int16_t x) {
                const busho& b = busho_table[x];
                return Kouho_Mark(x) && !Kouho_Attached(x) &&
                       Busyo_NaiouTaisyou_Check(b.house, b.group, x) == 1 &&
                       Busyo_NaiouKirokuNasi_Check(sys_joutai.player_house, x) == 1 &&
                       Kouho_Kanou(GUNBI_NAIOU, 0, 0, x);
            });
        case 92:
            for (const daimyouk_naiou& rec : d.naiou) {
                const int16_t x = rec.general;
                if (Busho_Id_Valid(x) && Kouho_Mark(x) && Kouho_At(x, c) &&
                    Kouho_Kanou(GUNBI_NAIOU_YOTEI, 0, 0, x))
                    return true;
            }
            return false;
        case 94:
            return zaijou.Any(c, [](int16_t x) {
                const busho& b = busho_table[x];
                return Kouho_Mark(x) && Busyo_Syozoku_Get(0, x) == SYOZOKU_SONOTA && b.fixed_class == -1 &&
                       Busyo_TyouryakuTaisyou_Check(0, b.house, b.group, x) == 1 &&
                       Kouho_Kanou(GUNBI_SAMURAI_TYOURYAKU, 0, 0, x);
            });
        case 96:
            for (int16_t x = 0; x < BUSHO_MAX; ++x) {
                const busho& b = busho_table[x];
                if (b.residence != c || !Kouho_Mark(x) || b.fixed_class != -1)
                    continue;
                if (Busyo_TyouryakuTaisyou_Check(1, house, b.group, x) == 1 &&
                    Gunbi_JousyuTyouryakuCp_Calc(x) <= d.keikaku.command_points &&
                    Kouho_Kanou(GUNBI_JOUSYU_TYOURYAKU, 0, 0, x))
                    return true;
            }
            return false;
        default:
            return false;
    }
}

// Owned by a house other than the acting house.
bool Take_Ie(int16_t c) {
    // A castle whose house id is not valid is rejected, as is one held by the acting house.
    const int8_t h = siro_table[c].house;
    return Daimyouk_Id_Valid(h) && h != Kouho_Ie();
}

// Each candidate executor of the acting house who reaches the level is taken from his castle's
// province to the provinces within reach. A province in reach is added when a castle there, held
// by another house, has a target.
void Taisyou_Search(Kuni_Kouho& out, uint8_t code, int level) {
    if (!Daimyouk_Check(Kouho_Ie(), "Meirei_JikkouKuni_List"))
        return;
    const Zaijou zaijou;
    // Whether a province holds a target does not change within one build.
    std::array<int8_t, KUNI_MAX> known;
    known.fill(-1);
    for (int16_t e : Kouho_Busyo()) {
        if (out.Done())
            return;
        if (!Busho_Check(e, "Meirei_JikkouKuni_List") || !Kouho_Plotter(e, level))
            continue;
        // Every target code except 90 also requires the executor to pass the
        // Busyo_TozamaIgai_Check test.
        if (code != 90 && Busyo_TozamaIgai_Check(e) != 1)
            continue;
        const int16_t ec = Kouho_Siro(e);
        if (ec == SIRO_NONE)
            continue;
        const int8_t p = Kouho_Kuni(ec);
        // An executor whose own province is already listed is skipped.
        if (out.Has(p))
            continue;
        std::array<uint8_t, KUNI_LIST_MAX> reach;
        const uint8_t n = Gunbi_BouryakuKuni_List(p, reach);
        for (int i = 0; i < n && !out.Done(); ++i) {
            const auto q = static_cast<int8_t>(reach[i]);
            if (out.Has(q))
                continue;
            // known holds -1 while a province is untested, then 1 or 0. For example, the first
            // executor reaching province 12 scans its castles once, and every later executor
            // reaching 12 reuses that answer.
            if (known[q] == -1)
                known[q] =
                    Kuni_Siro_Any(q, [&](int16_t c) { return Take_Ie(c) && Taisyou_Ari(code, c, zaijou); })
                        ? 1
                        : 0;
            if (known[q] == 1)
                out.Add(q);
        }
    }
}

// The target castle is the chosen row of the second castle list. From its province, each province
// in reach is added when one of the acting house's castles there holds a candidate general at the
// level. A bad row is traced and adds nothing.
void Jikkou_Search(Kuni_Kouho& out, int level) {
    const int16_t row = siji_sagyou.chosen_castle2;
    if (row < 0 || row >= siji_sagyou.castle_count2 || row >= SIRO_MAX ||
        !Siro_Id_Valid(siji_sagyou.castle_list2[row])) {
        Debug_Trace_Out("Meirei_JikkouKuni_List", row, siji_sagyou.castle_count2);
        return;
    }
    const int16_t target = siji_sagyou.castle_list2[row];
    std::array<uint8_t, KUNI_LIST_MAX> reach;
    const uint8_t n = Gunbi_BouryakuKuni_List(Kouho_Kuni(target), reach);
    for (int i = 0; i < n && !out.Done(); ++i) {
        const auto q = static_cast<int8_t>(reach[i]);
        const bool hit = Kuni_Siro_Any(q, [level](int16_t c) {
            if (!Kouho_Own(c))
                return false;
            for (int16_t g : Kouho_Busyo()) {
                if (Busho_Id_Valid(g) && Kouho_At(g, c) && Kouho_Plotter(g, level))
                    return true;
            }
            return false;
        });
        if (hit)
            out.Add(q);
    }
}

}  // namespace

// Clears the list and count, builds the list for the code and stores it. An unknown code reaches
// the default and stores an empty list.
void Meirei_JikkouKuni_List(uint8_t code) {
    Kuni_Kouho out(code);
    std::memset(siji_sagyou.province_list, LIST8_AKI, sizeof siji_sagyou.province_list);
    siji_sagyou.province_count = 0;
    const int n = siji_sentaku.meirei_bangou_jikkou;
    switch (code) {
        case 0:
            // Own-castle commands all share Jike_Scan; only the ships' code 2 asks for the sea
            // test.
            Jike_Scan(out, Kouho_BosyuuSiro, Kouho_BosyuuBusyo, Sono_Mama, false);
            break;
        case 1:
            Jike_Scan(out, Kouho_TeppouSiro, Kouho_TeppouBusyo, Sono_Mama, false);
            break;
        case 2:
            Jike_Scan(
                out, [n](int16_t c) { return Kouho_GunsenSiro(c, n, true); }, Kouho_GunsenBusyo,
                Kouho_GunsenAki, true);
            break;
        case 4:
            Jike_Scan(out, Kouho_Own, Kouho_KaijoBusyo, Sono_Mama, false);
            break;
        case 5:
            Jike_Scan(out, Kouho_TikujouSiro, Kouho_TikujouBusyo, Sono_Mama, false);
            break;
        case 6:
            Jike_Scan(
                out, [](int16_t c) { return Kouho_HaijouSiro(c, true); }, Kouho_HaijouBusyo, Sono_Mama,
                false);
            break;
        case 7:
            Jike_Scan(
                out, [](int16_t c) { return Kouho_HusinSiro(c, true); }, Kouho_HusinBusyo, Sono_Mama, false);
            break;
        case 71:
            Jike_Scan(out, Kouho_HyourouSiro, Kouho_HyourouBusyo, Sono_Mama, false);
            break;
        case kTyuuryuuSaki:
            // Station destinations are the acting house's provinces that pass the destination
            // check. This loop never checks Done, and code 3 never stops early anyway.
            for (int8_t p : Kouho_JikeKuni()) {
                if (Kuni_Id_Valid(p) && !out.Has(p) && Kuni_TyuuryuuSaki_Check(p) == 1)
                    out.Add(p);
            }
            break;
        case 31: {
            // The station castle is taken from value_word. Each province holding one of its source
            // castles is added when it is open and passes the source check and the own-castle
            // check.
            const int16_t station = siji_sagyou.value_word;
            if (!Siro_Check(station, "Meirei_JikkouKuni_List"))
                break;
            std::array<int16_t, SIRO_LIST_MAX> from;
            const int16_t count = Gunbi_TyuuryuuSiro_List(station, from);
            for (int i = 0; i < count && !out.Done(); ++i) {
                const int8_t p = Kouho_Kuni(from[i]);
                if (!out.Has(p) && Kouho_Open(p) && Kuni_TyuuryuuMoto_Check(p) == 1 &&
                    Kuni_JikeSiro_Check(p) == 1)
                    out.Add(p);
            }
            break;
        }
        case 81:
        case 83:
        case 85:
        case 82:
        case 84:
        case 86: {
            // 81 and 82 use 100, 83 and 84 use 60, and 85 and 86 use 80. Even codes pass mode 1,
            // and the target is the first entry of the second castle list.
            const int threshold = code <= 82 ? 100 : code <= 84 ? 60 : 80;
            const int mode = code % 2 == 0 ? 1 : 0;
            const uint8_t count = Gunbi_SiroBouryakuKuni_List(mode, threshold, siji_sagyou.castle_list2[0]);
            // Reads back the first count entries of the province list; Store below then rewrites
            // that list from what was added.
            for (int i = 0; i < count; ++i)
                out.Add(siji_sagyou.province_list[i]);
            break;
        }
        case 87: {
            std::array<uint8_t, KUNI_LIST_MAX> list;
            const uint8_t near = Gunbi_Rinkoku_List(list);
            const uint8_t count = Gunbi_HuonTaisyou_Filter(near, list);
            for (int i = 0; i < count; ++i)
                out.Add(static_cast<int8_t>(list[i]));
            // Code 87 stores its list and returns here. The column call below therefore sees the
            // finished list, and the final Store is skipped.
            out.Store();
            // The availability pass asks only whether a target exists: no columns then.
            if (siji_sagyou.test_mode != 1)
                siji_rule_calls.gunbi_huonkuni_list();
            return;
        }
        case 88: {
            std::array<uint8_t, KUNI_LIST_MAX> list;
            list.fill(LIST8_AKI);
            // The provinces come from the house held in target_house.
            const uint8_t count = Gunbi_HuonJikkouKuni_List(siji_sagyou.target_house, list);
            for (int i = 0; i < count; ++i)
                out.Add(static_cast<int8_t>(list[i]));
            break;
        }
        default:
            // Codes 90 to 97 each match one table entry; any other unknown code matches none and
            // leaves the list empty.
            for (const bouryaku_code& t : kTaisyouCodes) {
                if (t.code == code)
                    Taisyou_Search(out, code, t.level);
            }
            for (const bouryaku_code& t : kJikkouCodes) {
                if (t.code == code)
                    Jikkou_Search(out, t.level);
            }
            break;
    }
    // The top row is reset to 0 unless the availability pass stopped this build at its first
    // province.
    out.Store();
}
