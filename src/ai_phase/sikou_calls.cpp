/*
 * Builds the default table of executor pointers for the computer houses' turns, along with a live
 * copy that callers go through. The constant start table is fixed at compile time. The live table
 * starts equal to it, so tests and soaks can overwrite single members, and Sikou_Calls_Reset
 * copies the whole start table back in one assignment.
 */
#include "ai_phase/sikou_calls.h"

#include "ai_phase/sikou_gaikou_junjo.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "cmdscreen_rules/gunbi_heisi.h"
#include "commands/gunbi_bouryaku.h"
#include "commands/gunbi_gunsen.h"
#include "commands/gunbi_huon.h"
#include "commands/gunbi_naiou.h"
#include "commands/gunbi_siro.h"
#include "commands/gunbi_tyouryaku.h"
#include "commands/jinji_kouka.h"
#include "commands/jinji_tenpu.h"
#include "commands/naisei_jikkou.h"
#include "commands/sikou_engun.h"

// Designated initializers set all 37 members in the header's order, so no pointer in the start
// table is left null.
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
    .gaikou_aite = Sikou_GaikouAite_Call,

    // Armaments.
    .gunbi_bosyuu = Gunbi_Bosyuu_Jikkou,
    .gunbi_teppou_kounyuu = Gunbi_TeppouKounyuu_Run,
    .gunbi_husin = Gunbi_Husin_Exec,
    .gunbi_hyourou = Gunbi_Hyourou_Exec,
    .gunbi_siro_hakai = Gunbi_SiroHakai_Exec,
    .gunbi_hyourou_gensyou = Gunbi_HyourouGensyou_Exec,
    .gunbi_siro_konran = Gunbi_SiroKonran_Exec,
    .gunbi_gunsen = Gunbi_Gunsen_Exec,
    .gunbi_ataka = Gunbi_Ataka_Exec,
    .gunbi_tekkou = Gunbi_Tekkou_Exec,
    .gunbi_tyuuryuu = Gunbi_Tyuuryuu_Exec,
    .gunbi_naiou = Gunbi_Naiou_Exec,
    .gunbi_naiou_keizoku = Gunbi_NaiouKeizoku_Exec,
    .gunbi_samurai_tyouryaku = Gunbi_SamuraiTyouryaku_Exec,
    .gunbi_jousyu_tyouryaku = Gunbi_JousyuTyouryaku_Exec,
    .gunbi_huon = Gunbi_Huon_Exec,

    // Strategy.
    .senryaku_engun_irai = Sikou_Engun_Irai,

    // Personnel.
    .jinji_jousyu = Jinji_Jousyu_Exec,
    .jinji_taisyu = Jinji_Taisyu_Exec,
    .jinji_kyojou = Jinji_Kyojou_Exec,
    .jinji_tenpu = Jinji_Tenpu_Exec,
    .jinji_konin = Jinji_Konin_Exec,
    .jinji_kazou = Jinji_Kazou_Exec,
    .jinji_kansyoku = Jinji_Kansyoku_Exec,
    .jinji_yoriki = Jinji_Yoriki_Exec,
    .jinji_inkyo = Jinji_Inkyo_Exec,
};
// Starts as a copy of the start table; overwriting a member here changes what every later
// computer-house turn calls, until the next reset.
sikou_call_list sikou_calls = sikou_calls_start;

// Undoes every replacement at once by assigning the whole record; individual members are never
// restored one by one.
void Sikou_Calls_Reset() {
    sikou_calls = sikou_calls_start;
}
