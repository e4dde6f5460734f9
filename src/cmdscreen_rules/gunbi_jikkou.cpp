/*
 * Maps each armaments command number to the prompt number of its menu row, and runs a confirmed
 * command by handing it to its executor. The table is indexed by the number less GUNBI_FIRST, and
 * Gunbi_MeireiBangou_Get answers MEIREI_GUNBI_NASI for any number outside GUNBI_FIRST to
 * GUNBI_LAST. Gunbi_Command_Jikkou reads the second-pass flag through Gunbi_NiKaime_Get for
 * recruiting and the guns purchase. It calls Gunbi_Kousin_Uketori before and after the executor
 * and returns only the second answer.
 */
#include "cmdscreen_rules/gunbi_jikkou.h"

#include "cmdscreen_rules/gunbi_heisi.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_bouryaku.h"
#include "commands/gunbi_gunsen.h"
#include "commands/gunbi_huon.h"
#include "commands/gunbi_naiou.h"
#include "commands/gunbi_siro.h"
#include "commands/gunbi_tyouryaku.h"
#include "commands/gunbi_waku.h"
#include "core/gunbi_meirei_types.h"

namespace {

// By execution number from 9: the prompt number of the menu row.
constexpr int8_t kMeireiBangou[GUNBI_LAST - GUNBI_FIRST + 1] = {
    MEIREI_GUNBI_BOSYUU,           MEIREI_GUNBI_TEPPOU,
    MEIREI_GUNBI_TIKUJOU,          MEIREI_GUNBI_HUSIN,
    MEIREI_GUNBI_HYOUROU,          MEIREI_GUNBI_HAIJOU,
    MEIREI_GUNBI_SIRO_HAKAI,       MEIREI_GUNBI_HYOUROU_GENSYOU,
    MEIREI_GUNBI_SIRO_KONRAN,      MEIREI_GUNBI_NASI,
    MEIREI_GUNBI_GUNSEN,           MEIREI_GUNBI_ATAKA,
    MEIREI_GUNBI_TEKKOU,           MEIREI_GUNBI_TYUURYUU,
    MEIREI_GUNBI_TYUURYUU_KAIJO,   MEIREI_GUNBI_NAIOU,
    MEIREI_GUNBI_NAIOU_YOTEI,      MEIREI_GUNBI_SAMURAI_TYOURYAKU,
    MEIREI_GUNBI_JOUSYU_TYOURYAKU, MEIREI_GUNBI_HUON,
};

}  // namespace

// The range is checked before the table is read, so it is never indexed outside its twenty
// entries; for example 8 or 29 gives MEIREI_GUNBI_NASI.
int8_t Gunbi_MeireiBangou_Get(int n) {
    if (n < GUNBI_FIRST || n > GUNBI_LAST)
        return MEIREI_GUNBI_NASI;
    return kMeireiBangou[n - GUNBI_FIRST];
}

uint8_t Gunbi_Command_Jikkou(int n) {
    // The answer of this first call is dropped; only the one taken after the executor has run is
    // returned.
    Gunbi_Kousin_Uketori();
    switch (n) {
        case GUNBI_BOSYUU:
            // Recruiting is given the flag itself and picks between its first pass and the
            // hand-out of the soldiers left.
            Gunbi_Bosyuu_Jikkou(Gunbi_NiKaime_Get());
            break;
        case GUNBI_TEPPOU:
            // While the flag is 0 the first pass pays and sets the flag; once it is set, each
            // later run hands the guns to the general chosen.
            if (Gunbi_NiKaime_Get() == 0)
                Gunbi_TeppouKounyuu_Siharai();
            else
                Gunbi_TeppouKounyuu_Run();
            break;
        case GUNBI_TIKUJOU:
            Gunbi_Tikujou_Exec();
            break;
        case GUNBI_HUSIN:
            Gunbi_Husin_Exec();
            break;
        case GUNBI_HYOUROU:
            Gunbi_Hyourou_Exec();
            break;
        case GUNBI_HAIJOU:
            Gunbi_Haijou_Exec();
            break;
        case GUNBI_SIRO_HAKAI:
            Gunbi_SiroHakai_Exec();
            break;
        case GUNBI_HYOUROU_GENSYOU:
            Gunbi_HyourouGensyou_Exec();
            break;
        case GUNBI_SIRO_KONRAN:
            Gunbi_SiroKonran_Exec();
            break;
        case GUNBI_GUNSEN:
            Gunbi_Gunsen_Exec();
            break;
        case GUNBI_ATAKA:
            Gunbi_Ataka_Exec();
            break;
        case GUNBI_TEKKOU:
            Gunbi_Tekkou_Exec();
            break;
        case GUNBI_TYUURYUU:
            Gunbi_Tyuuryuu_Exec();
            break;
        case GUNBI_TYUURYUU_KAIJO:
            Gunbi_TyuuryuuKaijo_Exec();
            break;
        case GUNBI_NAIOU:
            Gunbi_Naiou_Exec();
            break;
        case GUNBI_NAIOU_YOTEI:
            Gunbi_NaiouKeizoku_Exec();
            break;
        case GUNBI_SAMURAI_TYOURYAKU:
            Gunbi_SamuraiTyouryaku_Exec();
            break;
        case GUNBI_JOUSYU_TYOURYAKU:
            Gunbi_JousyuTyouryaku_Exec();
            break;
        case GUNBI_HUON:
            Gunbi_Huon_Exec();
            break;
        default:
            // 18 and numbers outside the armaments run nothing.
            break;
    }
    return Gunbi_Kousin_Uketori();
}
