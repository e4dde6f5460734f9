/*
 * Records how the computer houses' personnel turn uses its executors, and builds a one-house world
 * for it. `JinjiKiroku_Install` clears the record, sets the mode and points each personnel entry
 * of `sikou_calls` at `Record` instantiated with that command's number. Each `Record` call copies
 * the chosen row, cells and lists from `siji_sagyou` and `gamen_work` into `jinji_kiroku`. It then
 * answers according to the mode, or calls the real executor in RUN mode. `Jinji_Sekai` resets the
 * fixture world and builds the house, and `Jinji_Busyo` readies one of its generals.
 */
#include "support/jinji_sikou.h"

#include "ai_phase/sikou_calls.h"
#include "commands/jinji_kouka.h"
#include "commands/jinji_tenpu.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

std::vector<JinjiKiroku> jinji_kiroku;

namespace {

JinjiKirokuMode kiroku_mode = JinjiKirokuMode::ACTED;

template <int N>
bool Record() {
    // Aggregate order follows `JinjiKiroku`: command, general, receiver, attached, then
    // `dialog_phase`, `value_word`, `target_house` and `chosen_province` into mode, value, title
    // and province.
    JinjiKiroku k{N,
                  BUSHO_NONE,
                  BUSHO_NONE,
                  {},
                  gamen_work.dialog_phase,
                  siji_sagyou.value_word,
                  siji_sagyou.target_house,
                  siji_sagyou.chosen_province};
    // A row outside 0 to 2999 leaves the general as `BUSHO_NONE`.
    if (siji_sagyou.chosen_row >= 0 && siji_sagyou.chosen_row < 3000)
        k.general = siji_sagyou.busyo_list[siji_sagyou.chosen_row];
    // Command 17 records no general; it records the first list's chosen castle and the first
    // `castle_count2` entries of the second list.
    if (N == 17) {
        k.general = BUSHO_NONE;
        k.receiver = siji_sagyou.castle_list[siji_sagyou.chosen_castle];
        for (int i = 0; i < siji_sagyou.castle_count2; ++i)
            k.attached.push_back(siji_sagyou.castle_list2[i]);
    }
    jinji_kiroku.push_back(k);
    switch (kiroku_mode) {
        case JinjiKirokuMode::ACTED:
            return true;
        case JinjiKirokuMode::REFUSED:
            return false;
        case JinjiKirokuMode::RUN:
            break;
    }
    // Only 10 to 17 and 19 are installed, so the default branch is reached only by 19.
    switch (N) {
        case 10:
            return Jinji_Jousyu_Exec();
        case 11:
            return Jinji_Taisyu_Exec();
        case 12:
            return Jinji_Kyojou_Exec();
        case 13:
            return Jinji_Tenpu_Exec();
        case 14:
            return Jinji_Konin_Exec();
        case 15:
            return Jinji_Kazou_Exec();
        case 16:
            return Jinji_Kansyoku_Exec();
        case 17:
            return Jinji_Yoriki_Exec();
        default:
            return Jinji_Inkyo_Exec();
    }
}

}  // namespace

void JinjiKiroku_Install(JinjiKirokuMode mode) {
    jinji_kiroku.clear();
    kiroku_mode = mode;
    sikou_calls.jinji_jousyu = Record<10>;
    sikou_calls.jinji_taisyu = Record<11>;
    sikou_calls.jinji_kyojou = Record<12>;
    sikou_calls.jinji_tenpu = Record<13>;
    sikou_calls.jinji_konin = Record<14>;
    sikou_calls.jinji_kazou = Record<15>;
    sikou_calls.jinji_kansyoku = Record<16>;
    sikou_calls.jinji_yoriki = Record<17>;
    sikou_calls.jinji_inkyo = Record<19>;
}

std::vector<int> JinjiKiroku_Commands() {
    std::vector<int> out;
    for (const JinjiKiroku& k : jinji_kiroku)
        out.push_back(k.command);
    return out;
}

void Jinji_Sekai(uint8_t cp_personnel, uint32_t money_share) {
    Fixture_World_Reset();
    Fixture_Province(2, 10, 20);
    Fixture_House(JINJI_IE, JINJI_TOUSYU, JINJI_HONJOU).rank = 4;
    Fixture_Castle(JINJI_HONJOU, 2, JINJI_IE, JINJI_TOUSYU);
    Jinji_Busyo(JINJI_TOUSYU, 1, MIBUN_TOUSYU);
    // The head's entry is not made by `Fixture_General`, so his residence is set here to the main
    // castle.
    busho_table[JINJI_TOUSYU].residence = JINJI_HONJOU;
    Fixture_Keikaku(JINJI_IE, 0, cp_personnel, 0, 0, money_share);
    sys_joutai.acting_house = JINJI_IE;
    sys.turn = 1;
}

busho& Jinji_Busyo(int16_t general, int8_t role, int8_t mibun, uint8_t ability) {
    busho& b =
        mibun == MIBUN_TOUSYU ? busho_table[general] : Fixture_General(general, JINJI_IE, BUSHOG_NONE, mibun);
    b.appeared = 1;
    b.sikou_busyo_kubun = role;
    b.rank = 0;
    b.valour = b.leadership = b.strategy = b.politics = ability;
    b.loyalty = 50;
    b.loyalty_ceiling = 100;
    // Born 30 years before `FIXTURE_YEAR`, so he is below his decline age of 60 and life span of
    // 70.
    b.birth_year = FIXTURE_YEAR - 30;
    b.life_span = 70;
    b.decline_age = 60;
    return b;
}
