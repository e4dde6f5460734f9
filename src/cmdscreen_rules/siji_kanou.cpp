/*
 * Decides which rows of the armaments and strategy menus are open (0) or greyed (2); 1 marks a lit
 * row. Siji_CommandKanou_Check works out one armaments menu's tests into siji_kanou_kekka with
 * kouho_kakunin set to 1 for the duration. Siji_CommandKanou_Set copies the stored entries into
 * siji_sentaku.item_state when a menu opens, while the strategy menu is tested afresh there. Most
 * tests need CP above zero and a non-empty step-0 target list, so running them rebuilds that list
 * and leaves the work record changed. The ships row reads ship entries stored by menu code 11
 * rather than building a list.
 */
#include "cmdscreen_rules/siji_kanou.h"

#include <algorithm>

#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "commands/gunbi_bangou.h"
#include "core/gun_slot.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"

namespace {

constexpr int8_t kKanou = 0;
constexpr int8_t kFukanou = 2;
constexpr int8_t kTentou = 1;  // a lit row
// The first submenu row among the item states.
constexpr int kSub = 10;
// The test-mode byte after the unrest test.
constexpr uint8_t kTestModeOwari = 255;
// The 32nd army slot: a house whose last planning slot is taken files no further march.
constexpr int kSaigoSlot = kGunSlotPlanCount - 1;

// An invalid acting house gives 0 CP, which fails every CP test.
int Cp() {
    const int8_t house = Kouho_Ie();
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.command_points : 0;
}

int8_t Kekka(bool ok) {
    return ok ? kKanou : kFukanou;
}

// A step-0 list of the code is not empty.
bool Ari(uint8_t code) {
    // Builds the list rather than only asking, so it overwrites siji_sagyou each time it is
    // called; only the province count is read afterwards.
    Gunbi_TaisyouList_Make(0, code);
    return siji_sagyou.province_count > 0;
}

// A candidate general who has not acted and whose 知謀 with attached generals is t or more. Looser
// than the plotter rule of the lists, which the list itself then applies.
bool Nouryoku_Ari(int t) {
    // Returns at the first candidate who passes; an empty candidate list gives false.
    for (int16_t g : Kouho_Busyo()) {
        if (Busho_Check(g, "Siji_CommandKanou_Check") && Kouho_Free(g) && Kouho_Tibou(g) >= t)
            return true;
    }
    return false;
}

void Kekka_Set(int entry, int8_t value) {
    siji_kanou_kekka[entry] = value;
}

// Copies the entry into an item state unless that row is lit.
void Sub_Set(int row, int entry) {
    int8_t& state = siji_sentaku.item_state[kSub + row];
    // A lit row keeps its state, so a submenu already shown lit is not greyed over.
    if (state != kTentou)
        state = siji_kanou_kekka[entry];
}

void Gunbi_Set(int code) {
    int8_t* item = siji_sentaku.item_state;
    switch (code) {
        case 0:
            // Menu 0 copies four consecutive entries starting at KANOU_BOSYUU into items 0 to 3;
            // menu 1 does the same from KANOU_TIKUJOU.
            for (int i = 0; i < 4; ++i)
                item[i] = siji_kanou_kekka[KANOU_BOSYUU + i];
            break;
        case 1:
            for (int i = 0; i < 4; ++i)
                item[i] = siji_kanou_kekka[KANOU_TIKUJOU + i];
            break;
        case 2:
            item[0] = siji_kanou_kekka[KANOU_SIRO_HAKAI];
            item[1] = siji_kanou_kekka[KANOU_HYOUROU_GENSYOU];
            item[2] = siji_kanou_kekka[KANOU_SIRO_KONRAN];
            item[3] = siji_kanou_kekka[KANOU_NAIOU_GYOU];
            item[4] = siji_kanou_kekka[KANOU_TYOURYAKU_GYOU];
            item[5] = siji_kanou_kekka[KANOU_HUON];
            break;
        case 11:
            // Row 2 is lit while its ship submenu is open. It turns greyed only if all three
            // subrows are greyed; a lit subrow, being 1, keeps it lit.
            item[2] = kTentou;
            Sub_Set(0, KANOU_GUNSEN);
            Sub_Set(1, KANOU_ATAKA);
            Sub_Set(2, KANOU_TEKKOU);
            if (item[kSub] == kFukanou && item[kSub + 1] == kFukanou && item[kSub + 2] == kFukanou)
                item[2] = kFukanou;
            break;
        case 12:
            item[3] = kTentou;
            Sub_Set(0, KANOU_TYUURYUU);
            Sub_Set(1, KANOU_TYUURYUU_KAIJO);
            break;
        case 13:
            item[3] = kTentou;
            Sub_Set(0, KANOU_NAIOU);
            Sub_Set(1, KANOU_NAIOU_YOTEI);
            break;
        case 14:
            item[4] = kTentou;
            Sub_Set(0, KANOU_SAMURAI_TYOURYAKU);
            Sub_Set(1, KANOU_JOUSYU_TYOURYAKU);
            break;
        default:
            break;
    }
}

void Senryaku_Set() {
    int8_t* item = siji_sentaku.item_state;
    // 援軍要請 is greyed whenever 出陣 is, and always in the second impulse; 順番組替 stands on its own.
    item[0] = Senryaku_EngunKanou_Check();
    item[1] = Senryaku_SyutujinKanou_Check();
    if (item[1] == kFukanou)
        item[0] = kFukanou;
    item[2] = Senryaku_JunbanKanou_Check();
    if (sys_joutai.second_strategy == 1)
        item[0] = kFukanou;
}

}  // namespace

int8_t Gunbi_BosyuuKanou_Check() {
    return Kekka(Cp() > 0 && Ari(0));
}

int8_t Gunbi_TeppouKanou_Check() {
    return Kekka(sys.firearms == 1 && Cp() > 0 && Ari(1));
}

int8_t Gunbi_FuneKanou_Check() {
    // Builds no list: it is open when CP remains and any stored ship entry is open, whatever those
    // entries last held.
    return Kekka(Cp() > 0 &&
                 (siji_kanou_kekka[KANOU_GUNSEN] == kKanou || siji_kanou_kekka[KANOU_ATAKA] == kKanou ||
                  siji_kanou_kekka[KANOU_TEKKOU] == kKanou));
}

int8_t Gunbi_TyuuryuuGyouKanou_Check() {
    const int8_t tyuuryuu = Gunbi_TyuuryuuKanou_Check();
    const int8_t kaijo = Gunbi_TyuuryuuKaijoKanou_Check();
    // Writes the two submenu rows directly, so the station submenu already holds them before it is
    // opened.
    siji_sentaku.item_state[kSub] = tyuuryuu;
    siji_sentaku.item_state[kSub + 1] = kaijo;
    return Kekka(Cp() > 0 && (tyuuryuu == kKanou || kaijo == kKanou));
}

int8_t Gunbi_TikujouKanou_Check() {
    return Kekka(Cp() > 0 && Ari(5));
}

int8_t Gunbi_HusinKanou_Check() {
    return Kekka(Cp() > 0 && Ari(7));
}

int8_t Gunbi_HyourouKanou_Check() {
    return Kekka(Cp() > 0 && Ari(71));
}

int8_t Gunbi_HaijouKanou_Check() {
    return Kekka(Cp() > 0 && Ari(6));
}

int8_t Gunbi_SiroBouryakuKanou_Check(int plot) {
    // 0 城の破壊, 1 兵糧の減少, 2 城の混乱: the level of their plotters and their target code.
    static constexpr int kLevel[] = {100, 60, 80};
    // Plot 1, for example, needs a free candidate with 知謀 60 or more and a non-empty list for code
    // 83.
    static constexpr uint8_t kCode[] = {81, 83, 85};
    if (plot < 0 || plot > 2)
        return kFukanou;
    return Kekka(Cp() > 0 && Nouryoku_Ari(kLevel[plot]) && Ari(kCode[plot]));
}

int8_t Gunbi_NaiouKanou_Check(int kind) {
    // 新規武将 alone, or the betrayal row: either of its two commands.
    constexpr int kSinki = 3;
    if (kind == kSinki)
        return Kekka(Cp() > 0 && Nouryoku_Ari(90) && Ari(90));
    // The betrayal row is open through either command: 知謀 70 with list 92, or 知謀 90 with list 90.
    return Kekka(Cp() > 0 && ((Nouryoku_Ari(70) && Ari(92)) || (Nouryoku_Ari(90) && Ari(90))));
}

int8_t Gunbi_NaiouYoteiKanou_Check() {
    return Kekka(Cp() > 0 && Nouryoku_Ari(70) && Ari(92));
}

int8_t Gunbi_TyouryakuGyouKanou_Check() {
    // The 94 route needs CP of 2 or more and the 96 route CP of 3 or more. At CP 2, a 115 general
    // and a non-empty list 94 open the row, while list 96 is never tried.
    return Kekka(Cp() > 1 && ((Nouryoku_Ari(110) && Ari(94)) || (Cp() > 2 && Nouryoku_Ari(120) && Ari(96))));
}

int8_t Gunbi_SamuraiTyouryakuKanou_Check() {
    return Kekka(Cp() > 1 && Nouryoku_Ari(110) && Ari(94));
}

int8_t Gunbi_JousyuTyouryakuKanou_Check() {
    return Kekka(Cp() > 2 && Nouryoku_Ari(120) && Ari(96));
}

int8_t Gunbi_HuonKanou_Check() {
    // Built without the province columns: the pass only asks whether a target exists.
    siji_sagyou.test_mode = 1;
    const int8_t r = Kekka(Cp() > 0 && Ari(87));
    siji_sagyou.test_mode = kTestModeOwari;
    return r;
}

int8_t Gunbi_GunsenKanou_Check(int n) {
    // The ship list depends on the kind of the open command.
    const int8_t kept = siji_sentaku.meirei_bangou_jikkou;
    // The ship list reads the open command's number, so it is swapped for n during the build and
    // put back afterwards.
    siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(n);
    const int8_t r = Kekka(Cp() > 0 && Ari(2));
    siji_sentaku.meirei_bangou_jikkou = kept;
    return r;
}

int8_t Gunbi_TyuuryuuKanou_Check() {
    // Resets the choice fields before building list 3. target_house and value_word are set back to
    // -1 afterwards, so this build leaves no value in them.
    siji_sagyou.chosen_province = 0;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.target_house = -1;
    siji_sagyou.value_word = -1;
    siji_sagyou.province_count = 0;
    siji_sagyou.castle_count = 0;
    siji_sagyou.busyo_kazu = 0;
    const int8_t r = Kekka(Cp() > 0 && Ari(3));
    siji_sagyou.target_house = -1;
    siji_sagyou.value_word = -1;
    return r;
}

int8_t Gunbi_TyuuryuuKaijoKanou_Check() {
    return Kekka(Cp() > 0 && Ari(4));
}

int8_t Senryaku_EngunKanou_Check() {
    const int8_t house = Kouho_Ie();
    // Greyed for an invalid house, a house whose reinforced flag is 1, or CP of 1 or less;
    // otherwise open when the reinforcement list has a province.
    if (!Daimyouk_Check(house, "Senryaku_EngunKanou_Check") ||
        daimyouk_table[house].keikaku.reinforced == 1 || Cp() <= 1)
        return kFukanou;
    siji_rule_calls.senryaku_engunkouho_make();
    return Kekka(siji_sagyou.province_count > 0);
}

int8_t Senryaku_SyutujinKanou_Check() {
    const int8_t house = sys_joutai.player_house;
    // A filled 32nd planning slot greys 出陣 before any list is built.
    if (!Daimyouk_Check(house, "Senryaku_SyutujinKanou_Check") ||
        gun_slot_table[house].slot[kSaigoSlot].state != kGunSlotEmpty)
        return kFukanou;
    siji_rule_calls.senryaku_kougekikuni_make();
    return Kekka(siji_sagyou.province_count > 0);
}

int8_t Senryaku_JunbanKanou_Check() {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Senryaku_JunbanKanou_Check"))
        return kFukanou;
    int used = 0;
    // Counts the planning slots in use, stopping at two; two or more open the row.
    for (int i = 0; i < kGunSlotPlanCount && used < 2; ++i)
        used += gun_slot_table[house].slot[i].state != kGunSlotEmpty ? 1 : 0;
    return Kekka(used >= 2);
}

void Siji_CommandKanou_Check(int /*game_state*/, int menu_code, int /*unused*/) {
    // Held at 1 only while this menu's tests run, and cleared after the switch.
    kouho_kakunin = 1;
    switch (menu_code) {
        case 0:
            Kekka_Set(KANOU_BOSYUU, Gunbi_BosyuuKanou_Check());
            Kekka_Set(KANOU_TEPPOU, Gunbi_TeppouKanou_Check());
            Kekka_Set(KANOU_FUNE, Gunbi_FuneKanou_Check());
            Kekka_Set(KANOU_TYUURYUU_GYOU, Gunbi_TyuuryuuGyouKanou_Check());
            break;
        case 1:
            Kekka_Set(KANOU_TIKUJOU, Gunbi_TikujouKanou_Check());
            Kekka_Set(KANOU_HUSIN, Gunbi_HusinKanou_Check());
            Kekka_Set(KANOU_HYOUROU, Gunbi_HyourouKanou_Check());
            Kekka_Set(KANOU_HAIJOU, Gunbi_HaijouKanou_Check());
            break;
        case 2:
            Kekka_Set(KANOU_SIRO_HAKAI, Gunbi_SiroBouryakuKanou_Check(0));
            Kekka_Set(KANOU_SIRO_KONRAN, Gunbi_SiroBouryakuKanou_Check(2));
            Kekka_Set(KANOU_HYOUROU_GENSYOU, Gunbi_SiroBouryakuKanou_Check(1));
            Kekka_Set(KANOU_NAIOU_GYOU, Gunbi_NaiouKanou_Check(0));
            Kekka_Set(KANOU_TYOURYAKU_GYOU, Gunbi_TyouryakuGyouKanou_Check());
            Kekka_Set(KANOU_HUON, Gunbi_HuonKanou_Check());
            break;
        case 11:
            Kekka_Set(KANOU_GUNSEN, Gunbi_GunsenKanou_Check(GUNBI_GUNSEN));
            Kekka_Set(KANOU_ATAKA, Gunbi_GunsenKanou_Check(GUNBI_ATAKA));
            Kekka_Set(KANOU_TEKKOU, Gunbi_GunsenKanou_Check(GUNBI_TEKKOU));
            // The ships row is worked out again after the three ship entries, so it reflects this
            // pass's results.
            Kekka_Set(KANOU_FUNE, Gunbi_FuneKanou_Check());
            break;
        case 12:
            Kekka_Set(KANOU_TYUURYUU, Gunbi_TyuuryuuKanou_Check());
            Kekka_Set(KANOU_TYUURYUU_KAIJO, Gunbi_TyuuryuuKaijoKanou_Check());
            break;
        case 13:
            Kekka_Set(KANOU_NAIOU, Gunbi_NaiouKanou_Check(3));
            Kekka_Set(KANOU_NAIOU_YOTEI, Gunbi_NaiouYoteiKanou_Check());
            break;
        case 14:
            Kekka_Set(KANOU_SAMURAI_TYOURYAKU, Gunbi_SamuraiTyouryakuKanou_Check());
            Kekka_Set(KANOU_JOUSYU_TYOURYAKU, Gunbi_JousyuTyouryakuKanou_Check());
            break;
        default:
            break;
    }
    kouho_kakunin = 0;
}

void Siji_CommandKanou_Set(int game_state, int code, int /*unused*/) {
    // Only an armaments code, or strategy code 0, writes anything; every other pair leaves the
    // item states as they were.
    if (game_state == GAME_STATE_GUNBI)
        Gunbi_Set(code);
    else if (game_state == GAME_STATE_SENRYAKU && code == 0)
        Senryaku_Set();
}
