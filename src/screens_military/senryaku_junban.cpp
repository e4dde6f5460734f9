// 順番組替: the filed armies in slot order, two chosen and swapped.
#include "screens_military/senryaku_junban.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/siji_waku.h"
#include "cmdscreen_rules/gun_slot_sousa.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/senryaku_syousa.h"

namespace {

// The step once two armies are chosen; only at this step does Yes swap them.
constexpr int8_t kStepJunban = 5;
constexpr uint8_t kWakuJunban = 6;
constexpr uint8_t kMarked = 1;
constexpr int16_t kNasi = -1;
// The closing marks the first 127 rows unchosen.
constexpr size_t kSenryakuMarks = 127;

constexpr int kSiroX = 490;
constexpr int kSoudaisyouX = 590;
constexpr int kKazuX = 700;
constexpr int kHeisuuX = 732;
constexpr int kFont = 2;

// The first chosen row, kept in siji_sagyou.value_word; the reference lets callers write it as
// well as read it. Daini does the same with target2.
int16_t& Daiichi() {
    return siji_sagyou.value_word;
}

int16_t& Daini() {
    return siji_sagyou.target2;
}

bool Row_Valid(int row) {
    return row >= 0 && row < kGunSlotPlanCount;
}

// The player's army at a row of the list, nullptr for a row that is no plan slot.
const gun_slot* Slot_At(int row) {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Senryaku_Junban") || !Id_Check(Row_Valid(row), row, "Senryaku_Junban"))
        return nullptr;
    return &gun_slot_table[house].slot[row];
}

// The army's target castle's name, "" when it has none.
void Mokuhyou_Namae(int row, char (&out)[SIRO_NAME_LEN + 1]) {
    // Cleared first, so a row that is no plan slot yields an empty name and not earlier text.
    out[0] = '\0';
    if (const gun_slot* s = Slot_At(row))
        gunbi::Siro_Namae(s->target_castle, out);
}

void Row_Draw(int row, int y) {
    const gun_slot* s = Slot_At(row);
    if (s == nullptr)
        return;
    const busyo_iro iro = siji_sagyou.gyou_sentaku[row] == kMarked ? BUSYO_IRO_AKA : BUSYO_IRO_SIRO;
    const auto out = [&](const char* t, int x) { Moji_Text_Out(t, x, y, kFont, iro.r, iro.g, iro.b); };
    char text[48];
    char siro[SIRO_NAME_LEN + 1];
    Mokuhyou_Namae(row, siro);
    std::snprintf(text, sizeof text, "%s城", siro);
    out(text, kSiroX);
    const int count = s->member_count;
    // The commander's name is skipped when there is none or its id fails the check; the other
    // columns are still drawn.
    const int16_t leader = Gun_Slot_Soudaisyou_Get(0, row, count);
    if (leader != BUSHO_NONE && Busho_Check(leader, "Senryaku_Junban_Text")) {
        Busyo_Simei_Get(leader, text, sizeof text);
        out(text, kSoudaisyouX);
    }
    std::snprintf(text, sizeof text, "%2d", count);
    out(text, kKazuX);
    // Soldiers are the sum of the members' march soldiers, read no further than the members array
    // and skipping failed ids; members with 300 and 450 print as "   750".
    int heisuu = 0;
    for (int i = 0; i < count && i < static_cast<int>(std::size(s->members)); ++i) {
        if (Busho_Check(s->members[i], "Senryaku_Junban_Text"))
            heisuu += busho_table[s->members[i]].march_soldiers;
    }
    std::snprintf(text, sizeof text, "%6d", heisuu);
    out(text, kHeisuuX);
}

// Counts marks of the plan rows only, whatever rows past them hold.
int Chosen_Count() {
    int n = 0;
    for (int r = 0; r < kGunSlotPlanCount; ++r)
        n += siji_sagyou.gyou_sentaku[r] == kMarked ? 1 : 0;
    return n;
}

// Clears the row's mark when the value is a real row, then empties the slot and turns Yes off.
void Unchoose(int16_t& chosen) {
    if (Row_Valid(chosen))
        siji_sagyou.gyou_sentaku[chosen] = 0;
    chosen = kNasi;
    hai_iie_flag = 0;
}

// The command closes: the menu back to rest and the whole-country map.
void Junban_Close() {
    // Every piece of the command's state is reset, prompt 0 closing it so the phase frame draws
    // nothing; then commands are allowed again and the map shows the whole country.
    std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
    sys_joutai.meirei_bangou = 0;
    siji_sentaku.dialog_open = 0;
    siji_sagyou.siji_step = 0;
    std::memset(&gamen_work, 0, sizeof gamen_work);
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, kSenryakuMarks);
    Daiichi() = kNasi;
    Daini() = kNasi;
    Siji_CommandKanou_Set(GAME_STATE_SENRYAKU, 0, 0);
    map_gamen.selection_shown = 0;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
}

}  // namespace

void Senryaku_Junban_Draw(int8_t step) {
    siji_kouho.cp_cost = 0;
    siji_kouho.money_cost = 0;
    Gamen_Waku_Draw(kWakuJunban);
    // The list and prompt line are written only at steps 0 and 5; the frame and the Yes cover are
    // drawn at any step.
    if (step == 0 || step == kStepJunban) {
        Moji_Byouga_Begin();
        Senryaku_Junban_Text();
        Moji_Byouga_End();
    }
    senryaku::HaiCover_Draw();
}

void Senryaku_Junban_Text() {
    const int count = siji_sagyou.province_count;
    // Up to 28 rows from province_top, stopped at the army count or the last plan slot.
    for (int i = 0; i < SENRYAKU_LIST_ROWS; ++i) {
        const int row = siji_sagyou.province_top + i;
        if (row >= count || row >= kGunSlotPlanCount)
            break;
        Row_Draw(row, syousa::Gyou_Y(i));
    }
    char line[kMojiTextMaxBytes + 1];
    char a[SIRO_NAME_LEN + 1];
    char b[SIRO_NAME_LEN + 1];
    // The prompt follows the choice: none asks for both armies, the first alone names its target,
    // both name the two targets and the costs.
    if (Daiichi() == kNasi) {
        senryaku::Prompt_Out("どの軍と、どの軍の順番を組み替えますか？");
        return;
    }
    Mokuhyou_Namae(Daiichi(), a);
    if (Daini() == kNasi) {
        std::snprintf(line, sizeof line, "%s城への軍と、どの軍の順番を組み替えますか？", a);
    } else {
        Mokuhyou_Namae(Daini(), b);
        std::snprintf(line, sizeof line,
                      "%s城への軍と、%s城への軍の順番を組み替えますか？消費CP%2d　消費資金%6d", a, b,
                      siji_kouho.cp_cost, static_cast<int>(siji_kouho.money_cost));
    }
    senryaku::Prompt_Out(line);
}

void Senryaku_JunbanList_Click() {
    // Acts on the release only, and not on a move with the button held.
    if (senryaku::Osare() || syousa::Drag())
        return;
    const int count = std::min<int>(siji_sagyou.province_count, kGunSlotPlanCount);
    const int row = senryaku::Gyou_Get(SENRYAKU_SIRO_X0, SENRYAKU_SIRO_X1, siji_sagyou.province_top, count);
    if (row < 0)
        return;
    siji_sagyou.chosen_province = static_cast<uint8_t>(row);
    uint8_t& mark = siji_sagyou.gyou_sentaku[row];
    // A marked row drops only as the second army, or as the first with no second; with rows 2 and
    // 5 chosen, a click on 5 drops it and a click on 2 does nothing.
    if (mark == kMarked) {
        // The first army cannot be dropped while a second is chosen.
        if (Daini() == kNasi) {
            Unchoose(Daiichi());
        } else if (row == Daini()) {
            Unchoose(Daini());
        }
    } else if (Daiichi() == kNasi || Daini() == kNasi) {
        mark = kMarked;
        (Daiichi() == kNasi ? Daiichi() : Daini()) = static_cast<int16_t>(row);
        hai_iie_flag = 1;
    }
    // Three marks are cut back by clearing the clicked row's; two marks move the list to step 5.
    const int chosen = Chosen_Count();
    if (chosen == 3) {
        mark = 0;
    } else if (chosen == 2) {
        siji_sagyou.siji_step = kStepJunban;
    }
    if (Daiichi() == kNasi || Daini() == kNasi)
        hai_iie_flag = 0;
}

void Senryaku_JunbanKettei_Click() {
    // Only at step 5 does Yes's release perform the swap.
    if (siji_sagyou.siji_step != kStepJunban)
        return;
    if (syousa::Hai_Release())
        Gun_Slot_Junban_Kettei();
}

void Senryaku_Junban_Modoru() {
    // Each No undoes one choice, the second before the first; with none chosen it closes the
    // command.
    if (Daini() != kNasi)
        Unchoose(Daini());
    else if (Daiichi() != kNasi)
        Unchoose(Daiichi());
    else
        Junban_Close();
}
