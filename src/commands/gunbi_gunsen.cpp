/*
 * Carries out the three ship-building commands through one shared routine. Each public executor
 * passes only its own name for the trace, and the ship kind is the prompt number in the system
 * record less the first ship prompt. The routine cuts the order to the harbour room and then to
 * the money, pays, adds the ships, raises the castle town and the general, fills and hands over
 * the result record, and pays 1 CP.
 */
#include "commands/gunbi_gunsen.h"

#include <algorithm>

#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gunbi_meirei_types.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"

namespace {

void Gunsen_Exec(const char* where) {
    const int8_t house = Gunbi_Ie_Get(where);
    const int16_t castle = Gunbi_SentakuSiro_Get();
    const int16_t general = Gunbi_SentakuBusyo_Get();
    const int meirei = sys_joutai.meirei_bangou;
    const int kind = meirei - GUNSEN_MEIREI_FIRST;
    // A missing house, castle or general, or a prompt outside the ship range, only traces the
    // castle and prompt; nothing is paid or changed.
    if (house == DAIMYOUK_NONE || castle == SIRO_NONE || general == BUSHO_NONE || kind < 0 ||
        kind >= GUNSEN_KIND_MAX) {
        Debug_Trace_Out(where, castle, meirei);
        return;
    }
    int32_t code = GUNSEN_KEKKA_OK;
    uint64_t amount = Gunbi_Suuryou_Get();
    const int16_t room = Gunbi_GunsenAki_Get(meirei, castle);
    // Example: 30 warships ordered with room 20 gives amount 20 and code MANKOU. With 1500 money
    // at price 100, the money test below then cuts it to 15 and the code to RYOUHOU. A negative
    // room gives 0.
    if (static_cast<int64_t>(amount) > room) {
        amount = room > 0 ? static_cast<uint64_t>(room) : 0;
        code = GUNSEN_KEKKA_MANKOU;
    }
    const uint64_t price = Gunbi_GunsenTanka_Get(kind);
    const uint32_t money = Gunbi_Kane_Get(house);
    if (money < amount * price) {
        amount = money / price;
        code = code == GUNSEN_KEKKA_MANKOU ? GUNSEN_KEKKA_RYOUHOU : GUNSEN_KEKKA_KANE_FUSOKU;
    }
    Gunbi_Kane_Siharai(house, amount * price);
    siro& s = siro_table[castle];
    const int64_t ships = int64_t{s.ships[kind]} + static_cast<int64_t>(amount);
    // The sum is taken in 64 bits and held at 999 before narrowing, so the int16 field cannot
    // wrap.
    s.ships[kind] = static_cast<int16_t>(std::min<int64_t>(ships, GUNSEN_SUU_JOUGEN));
    Atai_Kasan_Word(&s.town, 1, JOUKAMATI_JOUGEN);
    Busyo_Keiken_Zouka(general);
    Busyo_Nouryoku1_Zouka(general);
    busho_table[general].acted = 1;
    s.ships_built = 1;
    Gunbi_KekkaValue1_Set(code);
    Gunbi_KekkaValue2_Set(s.ships[kind]);
    Gunbi_KekkaBusyo_Set(general);
    Gunbi_KekkaTaisyou_Set(castle);
    // The result values must all be set before the handover. The CP is paid even when the amount
    // was cut to 0.
    Gunbi_Kekka_Watasi();
    Gunbi_Cp_Siharai(house, 1);
    Gunbi_NiKaime_Set(0);
    Gunbi_Suuryou_Set(0);
}

}  // namespace

void Gunbi_Gunsen_Exec() {
    Gunsen_Exec("Gunbi_Gunsen_Exec");
}

void Gunbi_Ataka_Exec() {
    Gunsen_Exec("Gunbi_Ataka_Exec");
}

void Gunbi_Tekkou_Exec() {
    Gunsen_Exec("Gunbi_Tekkou_Exec");
}
