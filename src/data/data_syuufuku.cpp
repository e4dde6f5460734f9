// The repair run itself: the twenty passes in their fixed order.
#include "data/data_syuufuku.h"

#include <cstdio>
#include <string>

#include "core/debug_hook.h"
#include "core/kassen.h"
#include "data/id_list.h"
#include "data/syuufuku_bushog.h"
#include "data/syuufuku_internal.h"
#include "data/syuufuku_kankei.h"
#include "data/syuufuku_member.h"
#include "data/syuufuku_sibou.h"
#include "data/syuufuku_siro.h"
#include "data/syuufuku_tousyu.h"
#include "data/syuufuku_yoriki.h"

// Generals are left out only while kassen_kigen is KASSEN_KIGEN_IKKI, and then only ids from
// SYUUFUKU_IKKI_BUSHO_FIRST upward; in any other battle state no general is left out.
bool Syuufuku_Busho_Jogai(int16_t general) {
    return kassen.kassen_kigen == KASSEN_KIGEN_IKKI && general >= SYUUFUKU_IKKI_BUSHO_FIRST;
}

// Removes the general from the house's heir list. It returns 0 for an invalid house or when
// List_Sakujo16 finds no such heir (it reports -1), and 1 when an entry was removed.
int Syuufuku_Yotugi_Sakujo(int8_t house, int16_t general) {
    if (!Daimyouk_Set_Check(house, "Syuufuku_Yotugi_Sakujo"))
        return 0;
    return List_Sakujo16(daimyouk_table[house].heirs, general, DAIMYOUK_YOTUGI_MAX) != -1 ? 1 : 0;
}

// Pass 4 is wrapped in a lambda because DataSyuufuku_BushogJoutai_Seiri takes an argument, which
// this run always gives as 0.
int DataSyuufuku_Jikkou() {
    int flag = 0;
    // Every pass runs whatever the ones before it reported; the order decides which of two
    // contradicting links wins.
    int (*const passes[])() = {
        DataSyuufuku_SibouMember_Clear,   DataSyuufuku_SibouBusyo_Clear,
        DataSyuufuku_BusyoSyozoku_Seiri,  [] { return DataSyuufuku_BushogJoutai_Seiri(0); },
        DataSyuufuku_Bushog_Seiri,        DataSyuufuku_BushogSiro_Seiri,
        DataSyuufuku_BushogSyozoku_Seiri, DataSyuufuku_Tousyu_Seiri,
        DataSyuufuku_Joutai_Seiri,        DataSyuufuku_Kankei_Seiri,
        DataSyuufuku_Yoriki_Seiri,        DataSyuufuku_BusyoHaiti_Seiri,
        DataSyuufuku_Ketuen_Seiri,        DataSyuufuku_BushogKankei_Seiri,
        DataSyuufuku_HonjouKyojuu_Check,  DataSyuufuku_SiroBusyo_Seiri,
        DataSyuufuku_Member_Seiri,        DataSyuufuku_BushogMember_Seiri,
        DataSyuufuku_Kouzan_Seiri,        DataSyuufuku_Honjou_Seiri,
    };
    for (auto pass : passes) {
        // Only a result of exactly 1 sets the flag; any other return value leaves it as it was.
        if (pass() == 1)
            flag = 1;
    }
    return flag;
}

void DataSyuufuku_Kaisuu_Show(const char* title, int count) {
    char text[64];
    // snprintf cuts the text to fit 64 bytes; a null title gives the bare caption 修復ルーチン.
    std::snprintf(text, sizeof text, "『%d]回の修正を行ないました。\n", count);
    const std::string caption = std::string("修復ルーチン") + (title ? title : "");
    Debug_MesBox_Out(text, caption.c_str());
}
