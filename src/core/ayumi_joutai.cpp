#include "core/ayumi_joutai.h"

#include "core/siji_sagyou.h"

ayumi_joutai_rec ayumi_joutai{};
ayumi_kassen_rec ayumi_kassen{};
uint8_t ayumi_koujou_kekka = 0;
uint8_t ayumi_kiroku_tuuti = 0;
ayumi_sagyou_rec ayumi_sagyou{};

void Ayumi_Scroll_Reset() {
    ayumi_sagyou.turn_pos = 0;
    ayumi_sagyou.battle_pos = 0;
    ayumi_joutai.battle_file_end = 0;
    // The house list lives in the command work record's first id list.
    siji_sagyou.castle_top = 0;
    ayumi_sagyou.timer_restart = 1;
    ayumi_sagyou.kowareta_tuuti = 0;
}
