// The sub-decisions of each armaments posture, in the order a computer house runs them.
#include "ai_phase/sikou_gunbi.h"
#include "ai_phase/sikou_gunsen.h"
#include "ai_phase/sikou_huon.h"
#include "ai_phase/sikou_husin.h"
#include "ai_phase/sikou_naiou.h"
#include "ai_phase/sikou_teppou.h"

const sikou_gunbi_step gunbi_sisei_junban[GUNBI_SISEI_MAX][GUNBI_SISEI_STEP_MAX + 1] = {
    // 0 quiet: works first, then the plots, then the fleet.
    {Sikou_Husin_Hyourou, Sikou_SiroBouryaku, Sikou_Tyouryaku, Sikou_Naiou, Sikou_Gunsen_Kenzou,
     Sikou_Gunsen_Kyuuyo, nullptr},
    // 1 superior.
    {Sikou_Husin_Hyourou, Sikou_SiroBouryaku, Sikou_Tyouryaku, Sikou_Naiou, Sikou_Gunsen_Kenzou,
     Sikou_Gunsen_Kyuuyo, nullptr},
    // 2 balanced: betrayal work comes last, after the ships.
    {Sikou_Husin_Hyourou, Sikou_Tyouryaku, Sikou_SiroBouryaku, Sikou_Gunsen_Kenzou, Sikou_Gunsen_Kyuuyo,
     Sikou_Naiou, nullptr},
    // 3 inferior: recruits, stations toward the front and stirs unrest.
    {Sikou_Husin_Hyourou, Sikou_Bosyuu, Sikou_Naiou, Sikou_Tyouryaku, Sikou_SiroBouryaku,
     Sikou_Tyuuryuu_Bouei, Sikou_Gunsen_Kenzou, Sikou_Huon, nullptr},
    // 4 a hostile house at the main castle: its garrison first.
    {Sikou_Tyuuryuu_Honjou, Sikou_Bosyuu, Sikou_Husin_Hyourou, Sikou_Gunsen_Kenzou, Sikou_Naiou,
     Sikou_Tyouryaku, Sikou_SiroBouryaku, Sikou_Huon, nullptr},
};
