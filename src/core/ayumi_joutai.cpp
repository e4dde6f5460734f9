#include "core/ayumi_joutai.h"

#include "core/debug_hook.h"
#include "core/siji_sagyou.h"
#include "platform/files.h"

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

void Ayumi_Kiroku_Append(const char* path, const void* bytes, size_t size) {
    plat::File f = plat::open_write(path, plat::WriteMode::Append);
    if (!f.ok()) {
        // A missing folder is told to the debug hook once; play goes on without a history.
        if (ayumi_kiroku_tuuti == 0) {
            Debug_Trace_Out("Ayumi_Kiroku", 0, 0);
            ayumi_kiroku_tuuti = 1;
        }
        return;
    }
    f.write(bytes, size);
}
