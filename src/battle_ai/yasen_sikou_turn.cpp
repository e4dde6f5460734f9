/*
 * Drives side 1's turn as a step machine on sys_joutai.meirei_bangou. After the banner, each call
 * to Yasen_Sikou_Turn or Yasen_Sikou_Turn_Jidou runs one step of Step_Run. The steps that act
 * through units return 0 after an issued order, so the same step repeats once the order has been
 * carried out. Orders go through Yasen_Sikou_Meirei, which saves the phase in battle_step and
 * switches sub_state to execution for Yasen_Jidou_Fukki to restore later. The steps share
 * kassen.cpu_work as the order list and each unit's turn_joutai as its acted mark, while reserve
 * entry, the detached sortie and Yasen_Sikou_Gyou_Check move units between battle rows, row 0 and
 * kKassenNasi and set haiti_kind.
 */
#include "battle_ai/yasen_sikou_turn.h"

#include <algorithm>

#include "battle_ai/kassen_jinei.h"
#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_idou.h"
#include "battle_ai/yasen_sikou_kougeki.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_teban.h"
#include "core/kassen.h"
#include "core/kassen_youkyuu.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "core/yasen_sikou_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/random.h"

namespace {

// The kassen.tikei value for which Yasen_Sikou_Gyou_Check makes a unit on row 0 haiti_kind 2
// rather than 3.
constexpr uint8_t kTikeiToge = 3;
constexpr int kZensinKaisuu = 2;  // reserves entering in one phase

int Kazu() {
    return Kassen_ButaiKazu_Get(1);
}

kassen_butai& Butai(int i) {
    return kassen.side[1].butai[i];
}

void Iti_Set(int i) {
    const kassen_butai& b = Butai(i);
    Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, b.map_x, b.map_y, 1);
}

void Zenbu_Koudou_Zumi() {
    for (int i = 0; i < Kazu(); ++i)
        Butai(i).turn_joutai = 1;
}

// In this file only Yasen_Sikou_Meirei switches to kYasenSubJikkou, so this tells whether the last
// call issued an order.
bool Meirei_Dasita() {
    return sys_joutai.sub_state == kYasenSubJikkou;
}

// Steps 62 to 68, shared by both entries; true once step 68 has finished.
bool Step_Run() {
    // One step per call. The ambush, detached and unit-action steps stay put while their function
    // returns 0, and the last step reports completion without moving meirei_bangou.
    switch (sys_joutai.meirei_bangou) {
        case kSikouStepTaisei:
            Yasen_Sikou_Taisei_Saikettei();
            sys_joutai.meirei_bangou = kSikouStepZensin;
            break;
        case kSikouStepZensin:
            Yasen_Sikou_Zensin();
            sys_joutai.meirei_bangou = kSikouStepFukuhei;
            break;
        case kSikouStepFukuhei:
            if (Yasen_Sikou_Fukuhei_Koudou() == 1)
                sys_joutai.meirei_bangou = kSikouStepBetudou;
            break;
        case kSikouStepBetudou:
            if (Yasen_Sikou_Betudou_Koudou() == 1)
                sys_joutai.meirei_bangou = kSikouStepKoudoujun;
            break;
        case kSikouStepKoudoujun:
            Yasen_Sikou_Koudoujun_Kettei();
            sys_joutai.meirei_bangou = kSikouStepKoudou;
            break;
        case kSikouStepKoudou:
            if (Yasen_Sikou_Butai_Koudou() == 1)
                sys_joutai.meirei_bangou = kSikouStepSyutugeki;
            break;
        case kSikouStepSyutugeki:
            return Yasen_Sikou_Betudou_Syutugeki() == 1;
        default:
            break;
    }
    return false;
}

}  // namespace

void Yasen_Sikou_Meirei(uint8_t unit, uint8_t code, uint8_t target) {
    kassen_butai* u = Kassen_Butai_Get(1, unit);
    if (u == nullptr)
        return;
    kassen.koudou_butai = unit;
    // A second order before the first was carried out keeps the phase to return to, so the
    // execution never returns into itself.
    if (sys_joutai.sub_state != kYasenSubJikkou)
        sys_joutai.battle_step = sys_joutai.sub_state;
    sys_joutai.sub_state = kYasenSubJikkou;
    u->meirei = code;
    // Codes from MEIREI_ZENSIN on take no target: the unit goes to siji_sagyou.yasen_sentaku and
    // kassen.taisyou_butai keeps its old value.
    if (code >= MEIREI_ZENSIN) {
        siji_sagyou.yasen_sentaku = unit;
        return;
    }
    // The target's meirei gets the code plus 3; an invalid target index still sets taisyou_butai.
    kassen.taisyou_butai = target;
    if (kassen_butai* t = Kassen_Butai_Get(0, target); t != nullptr)
        t->meirei = static_cast<uint8_t>(code + 3);
}

void Yasen_Sikou_Turn() {
    // The banner step repeats until Yasen_Sikou_Banner_Owari moves meirei_bangou on;
    // Yasen_Sikou_Gyou_Check runs after every call, even in the middle of a step.
    if (sys_joutai.meirei_bangou == kSikouStepBanner)
        Yasen_Sikou_Banner();
    else if (Step_Run())
        Yasen_Teban_Koutai(kassen.sente, 1);
    Yasen_Sikou_Gyou_Check();
}

void Yasen_Sikou_Turn_Jidou() {
    // Phase 0 when the player's sub-state is current, 1 for any other.
    const uint8_t phase = sys_joutai.sub_state == kYasenSubPlayer ? 0 : 1;
    if (!Step_Run())
        return;
    Yasen_Jidou_Teban_Koutai(kassen.sente, phase);
    Kassen_Jinei_Koukan();
}

void Yasen_Jidou_Teban_Koutai(uint8_t first, uint8_t phase) {
    // Handing over resets both sub_state and the saved battle_step and restarts the steps at
    // kSikouStepTaisei.
    auto teban = [](int8_t sub) {
        sys_joutai.sub_state = sub;
        sys_joutai.battle_step = sub;
        sys_joutai.meirei_bangou = kSikouStepTaisei;
    };
    // Phase 0 passes to side 1's steps when first is 1 and ends the turn when it is 0; phase 1
    // mirrors this, passing to the player when first is 0. Any other value changes nothing.
    if (phase == 0) {
        if (first == 1)
            teban(kYasenSubCpu);
        else if (first == 0)
            sys_joutai.sub_state = kYasenSubTurnOwari;
    } else if (phase == 1) {
        if (first == 1)
            sys_joutai.sub_state = kYasenSubTurnOwari;
        else if (first == 0)
            teban(kYasenSubPlayer);
    }
}

void Yasen_Jidou_Fukki() {
    // Returns to the phase Yasen_Sikou_Meirei saved, and results are judged unless that phase is
    // kYasenSubSyuuryou.
    sys_joutai.sub_state = sys_joutai.battle_step;
    if (sys_joutai.battle_step != kYasenSubSyuuryou)
        Yasen_Kekka_Hantei();
}

void Yasen_Sikou_Banner() {
    // Side 1's banner and its wait, carried out by the battle screen once this step has returned.
    kassen_youkyuu.banner = 1 + 1;
    // -1 marks the first call of a banner: only that call passes a true flag to
    // Kassen_Matu_Youkyuu, and later calls pass false until Yasen_Sikou_Banner_Owari resets it.
    if (yasen_sikou_wait == -1)
        yasen_sikou_wait = 1;
    Kassen_Matu_Youkyuu(yasen_sikou_wait == 1, kSikouBannerWaitMs);
    yasen_sikou_wait = 0;
}

void Yasen_Sikou_Banner_Owari() {
    yasen_sikou_wait = -1;
    sys_joutai.meirei_bangou = kSikouStepTaisei;
}

void Yasen_Sikou_Taisei_Saikettei() {
    Yasen_Sikou_Taisei_Kettei();
}

uint8_t Yasen_Sikou_Sinnyuu_Gyou() {
    // Free rows are battle rows 1 to kibo + 3 on which no side-1 unit still in the battle stands.
    const int top = kassen.kibo + 3;
    bool aki[kKassenButaiCount] = {};
    int f = 0;
    for (int r = 1; r <= top && r < kKassenButaiCount; ++r) {
        aki[r] = true;
        for (int i = 0; i < Kazu(); ++i)
            if (Butai(i).map_x == r && !Yasen_Sikou_Taijou(Butai(i)))
                aki[r] = false;
        f += aki[r] ? 1 : 0;
    }
    // 0 means no free row, and Yasen_Sikou_Zensin then lets no reserve enter.
    if (f == 0)
        return 0;
    int low = 0;
    int high = 0;
    int run = 0;
    int longest = 0;
    // low and high become the lowest and highest free rows, and longest the longest run of
    // consecutive free rows.
    for (int r = 1; r <= top && r < kKassenButaiCount; ++r) {
        if (!aki[r]) {
            run = 0;
            continue;
        }
        low = low == 0 ? r : low;
        high = r;
        longest = std::max(longest, ++run);
    }
    if (f == 1)
        return static_cast<uint8_t>(high);
    if (f == 2)
        return static_cast<uint8_t>(plat::rand_next() % 2 == 0 ? low : high);
    // Without a run of three free rows the highest free row is taken.
    if (longest < 3)
        return static_cast<uint8_t>(high);
    // A run of exactly three fixes k at 3, while a longer run draws k from 1 to longest. Example:
    // top 6 with rows 2, 3, 4 and 6 free gives f 4, longest 3 and k 3, and counting 6, 4, 3
    // returns row 3.
    const int k = longest == 3 ? 3 : plat::rand_next() % longest + 1;
    // Counted down from the top row to row 2; when fewer are free the last one counted, row 1
    // when none of them is.
    int counted = 0;
    int last = 1;
    for (int r = top; r >= 2; --r) {
        if (r >= kKassenButaiCount || !aki[r])
            continue;
        last = r;
        if (++counted == k)
            return static_cast<uint8_t>(r);
    }
    return static_cast<uint8_t>(last);
}

void Yasen_Sikou_Zensin() {
    // At most kZensinKaisuu reserve units enter per call, each only while Yasen_Sikou_Yobi_Check
    // gives 1.
    for (int pass = 0; pass < kZensinKaisuu; ++pass) {
        if (Yasen_Sikou_Yobi_Check() == 0)
            return;
        const uint8_t row = Yasen_Sikou_Sinnyuu_Gyou();
        if (row == 0 || row > kassen.kibo + 3)
            return;
        // A unit out of the battle still standing on the row keeps the reserve out this pass.
        bool aki = true;
        for (int i = 0; i < Kazu(); ++i)
            aki = aki && Butai(i).map_x != row;
        // The first unit off the field and still in the battle enters at column 1 of the row,
        // marked as acted so Yasen_Sikou_Butai_Koudou skips its movement.
        for (int i = 0; aki && i < Kazu(); ++i) {
            kassen_butai& b = Butai(i);
            if (b.map_x != kKassenNasi || Yasen_Sikou_Taijou(b))
                continue;
            b.map_x = row;
            b.map_y = 1;
            b.turn_joutai = 1;
            b.haiti_kind = 0;
            Iti_Set(i);
            break;
        }
    }
}

int Yasen_Sikou_Fukuhei_Koudou() {
    for (int i = 0; i < Kazu(); ++i) {
        kassen_butai& b = Butai(i);
        // Each call handles only the first ambush unit not yet acted.
        if (b.haiti_kind != 2 || b.turn_joutai != 0)
            continue;
        Yasen_Sikou_Kougeki(2, static_cast<uint8_t>(i));
        // An issued order returns 0 so the step repeats after execution, and Yasen_Sikou_Kougeki
        // has already marked the unit; with no order the unit is marked here and the step ends.
        if (Meirei_Dasita())
            return 0;
        b.turn_joutai = 1;
        return 1;
    }
    return 1;
}

int Yasen_Sikou_Betudou_Koudou() {
    int pick = -1;
    for (int i = 0; i < Kazu(); ++i) {
        const kassen_butai& b = Butai(i);
        if (b.haiti_kind != 3 || b.turn_joutai != 0 || Yasen_Sikou_Taijou(b))
            continue;
        // The detached unit furthest ahead (highest column) goes first, the lower index on ties.
        if (pick < 0 || b.map_y > Butai(pick).map_y)
            pick = i;
    }
    if (pick < 0)
        return 1;
    // Kind 3 falls back to an advance when it strikes nothing, so the step repeats until no
    // detached unit is left unacted.
    Yasen_Sikou_Kougeki(3, static_cast<uint8_t>(pick));
    if (Meirei_Dasita())
        return 0;
    Butai(pick).turn_joutai = 1;
    return 1;
}

void Yasen_Sikou_Koudoujun_Kettei() {
    // cpu_work becomes the order list read by Yasen_Sikou_Butai_Koudou; only formation units
    // (haiti_kind 0) that are on the field and in the battle are listed.
    uint8_t* list = kassen.cpu_work;
    for (int i = 0; i < kKassenButaiCount; ++i)
        list[i] = kKassenNasi;
    int kouho[kKassenButaiCount];
    uint16_t senryoku[kKassenButaiCount];
    int n = 0;
    for (int i = 0; i < Kazu(); ++i) {
        const kassen_butai& b = Butai(i);
        if (b.map_x == kKassenNasi || Yasen_Sikou_Taijou(b) || b.haiti_kind != 0)
            continue;
        kouho[n] = i;
        senryoku[n] = Yasen_Sikou_Senryoku_Get(static_cast<uint8_t>(i));
        ++n;
    }
    // A candidate's place is the number of others weaker than it, or equally strong with a lower
    // busyo, so the weakest acts first. Example: strengths 300, 100 and 300 with busyo 5, 7 and 2
    // give the order 100, then 300 with busyo 2, then 300 with busyo 5.
    for (int a = 0; a < n; ++a) {
        int place = 0;
        for (int b = 0; b < n; ++b) {
            if (b == a)
                continue;
            if (senryoku[b] < senryoku[a] ||
                (senryoku[b] == senryoku[a] && Butai(kouho[b]).busyo < Butai(kouho[a]).busyo))
                ++place;
        }
        // Two candidates of one place (a split unit and its origin share a general): the later
        // takes the next empty place, so each unit acts once.
        while (place < n && list[place] != kKassenNasi)
            ++place;
        if (place < n)
            list[place] = static_cast<uint8_t>(kouho[a]);
    }
}

int Yasen_Sikou_Butai_Koudou() {
    uint8_t* list = kassen.cpu_work;
    int e = 0;
    // The first entry still set is taken and cleared, so each call handles one unit and the step
    // ends only when the list is empty.
    while (e < kKassenButaiCount && list[e] == kKassenNasi)
        ++e;
    if (e == kKassenButaiCount)
        return 1;
    const uint8_t unit = list[e];
    list[e] = kKassenNasi;
    // An index past the count is dropped and the step goes on.
    if (unit >= Kazu())
        return 0;
    Yasen_Sikou_Kougeki(0, unit);
    // A unit that fell back when it gave way has issued its order without being marked as acted:
    // it moves no further this phase.
    if (Butai(unit).turn_joutai != 0 || Meirei_Dasita()) {
        Iti_Set(unit);
        return 0;
    }
    // A unit that struck nothing and issued no order moves instead, then is marked and its
    // position recorded.
    Yasen_Sikou_Idou(unit);
    Butai(unit).turn_joutai = 1;
    Iti_Set(unit);
    return 0;
}

uint8_t Yasen_Sikou_Betudou_Sentaku() {
    // No new detached unit is chosen while one exists.
    for (int i = 0; i < Kazu(); ++i)
        if (Butai(i).haiti_kind == 3)
            return kKassenNasi;
    int kouho[kKassenButaiCount];
    uint16_t senryoku[kKassenButaiCount];
    int n = 0;
    for (int i = 0; i < Kazu(); ++i) {
        const kassen_butai& b = Butai(i);
        if (b.haiti_kind != 1 || b.turn_joutai != 0)
            continue;
        kouho[n] = i;
        senryoku[n] = Yasen_Sikou_Senryoku_Get(static_cast<uint8_t>(i));
        ++n;
    }
    int pick = -1;
    // With stance[1] 0 the strongest candidate goes, the later one on ties. Otherwise the
    // strongest (the first on ties) is kept back and the next strongest with nonzero strength
    // goes, which needs two candidates.
    if (kassen.stance[1] == 0) {
        for (int k = 0; k < n; ++k)
            if (pick < 0 || senryoku[k] >= senryoku[pick])
                pick = k;
    } else if (n >= 2) {
        int top = 0;
        for (int k = 1; k < n; ++k)
            if (senryoku[k] > senryoku[top])
                top = k;
        for (int k = 0; k < n; ++k) {
            if (k == top || senryoku[k] == 0)
                continue;
            if (pick < 0 || senryoku[k] > senryoku[pick])
                pick = k;
        }
    }
    if (pick < 0)
        return kKassenNasi;
    const int unit = kouho[pick];
    // The unit is moved to row 0, column 1 only when Yasen_Sikou_Yobi_Check gives 1; its index is
    // returned either way.
    if (Yasen_Sikou_Yobi_Check() == 1) {
        kassen_butai& b = Butai(unit);
        b.map_x = 0;
        b.map_y = 1;
        b.turn_joutai = 1;
        b.haiti_kind = 3;
    }
    return static_cast<uint8_t>(unit);
}

int Yasen_Sikou_Betudou_Syutugeki() {
    // cpu_mark is how many reserve units (haiti_kind 1, not acted, in the battle) stay candidates;
    // the rest are marked as acted below.
    const int a = kassen.cpu_mark;
    // In a battle on the screen the second army's byte is the player's allowance.
    if (kassen.gamen_nasi == 1 && kassen.betudou_jougen > 0)
        kassen.betudou_jougen = 1;
    const int b = kassen.betudou_jougen;
    int r = 0;
    for (int i = 0; i < Kazu(); ++i)
        if (Butai(i).haiti_kind == 1 && !Yasen_Sikou_Taijou(Butai(i)))
            ++r;
    // A unit already on row 0 ends the step, and so does a reserve count equal to betudou_jougen.
    for (int i = 0; i < Kazu(); ++i)
        if (Butai(i).map_x == 0)
            return 1;
    if (b == r)
        return 1;
    int counted = 0;
    for (int i = 0; i < Kazu(); ++i) {
        kassen_butai& u = Butai(i);
        if (u.haiti_kind != 1 || u.turn_joutai != 0 || Yasen_Sikou_Taijou(u))
            continue;
        if (counted < a)
            ++counted;
        else
            u.turn_joutai = 1;
    }
    // With no candidate left, every unit is marked and the step ends.
    if (counted == 0) {
        Zenbu_Koudou_Zumi();
        return 1;
    }
    const uint8_t pick = Yasen_Sikou_Betudou_Sentaku();
    if (pick == kKassenNasi) {
        Zenbu_Koudou_Zumi();
        return 1;
    }
    // A unit sent out by the selection is already marked, so 0 repeats the step and the next call
    // ends at the row-0 check.
    if (Butai(pick).turn_joutai != 0)
        return 0;
    // When the unit was not sent out, a full cpu_mark count marks only that unit; otherwise every
    // unit is marked.
    if (counted == a) {
        Butai(pick).turn_joutai = 1;
        return 1;
    }
    Zenbu_Koudou_Zumi();
    return 1;
}

void Yasen_Sikou_Gyou_Check() {
    // Each row keeps one unit: every other unit on a placed unit's row is taken off to kKassenNasi
    // as haiti_kind 1, except units whose column is kKassenNasi. Lower indices are visited first,
    // so units 0 and 2 on row 3 leave unit 0 there.
    const int n = Kazu();
    for (int i = 0; i < n; ++i) {
        if (Butai(i).map_x == kKassenNasi)
            continue;
        for (int j = 0; j < n; ++j) {
            kassen_butai& o = Butai(j);
            if (j == i || o.map_y == kKassenNasi || o.map_x != Butai(i).map_x)
                continue;
            o.map_x = kKassenNasi;
            o.haiti_kind = 1;
        }
    }
    // Whatever stays on row 0 becomes haiti_kind 2 when tikei is kTikeiToge, and 3 otherwise.
    for (int i = 0; i < n; ++i)
        if (Butai(i).map_x == 0)
            Butai(i).haiti_kind = static_cast<uint8_t>(kassen.tikei == kTikeiToge ? 2 : 3);
}
