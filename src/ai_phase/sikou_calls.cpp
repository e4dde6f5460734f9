#include "ai_phase/sikou_calls.h"

#include "ai_phase/sikou_gaikou_meirei.h"
#include "commands/naisei_jikkou.h"

constexpr sikou_call_list sikou_calls_start = {
    // Politics.
    .naisei_honjou_idou = Naisei_HonjouIdou_Exec,
    .naisei_kaikon = Naisei_Kaikon_Exec,
    .naisei_rakuiti = Naisei_Rakuiti_Exec,
    .naisei_kouzan = Naisei_Kouzan_Exec,
    .naisei_tikkou = Naisei_Tikkou_Exec,
    .naisei_heinou = Naisei_Heinou_Exec,
    .naisei_yasen = Naisei_Yasen_Exec,
    .naisei_munabetu = Naisei_Munabetu_Exec,

    // Diplomacy.
    .gaikou_exec = Sikou_Gaikou_Executor,
    .gaikou_hantei = Sikou_Gaikou_Hantei,

    // Armaments.

    .none = nullptr,
};
sikou_call_list sikou_calls = sikou_calls_start;

void Sikou_Calls_Reset() {
    sikou_calls = sikou_calls_start;
}
