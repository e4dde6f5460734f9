// The castle list of the armaments commands: the castles of one province.
#include <algorithm>

#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/gunbi_siro_kouho.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "core/debug_hook.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "data/query_list.h"

namespace {

// The codes whose castles go into the second castle list: the targets of the plots.
bool Taisyou_Code(uint8_t code) {
    switch (code) {
        case 81:
        case 83:
        case 85:
        case 90:
        case 92:
        case 94:
        case 96:
            return true;
        default:
            return false;
    }
}

// Scans the turn's candidate generals in list order and stops at the first that passes Busho_Check
// and the test for castle c, so an empty candidate list gives false.
template <typename Test>
bool Busyo_Ari(int16_t c, Test test) {
    for (int16_t g : Kouho_Busyo()) {
        if (Busho_Check(g, "Meirei_JikkouSiro_List") && test(g, c))
            return true;
    }
    return false;
}

// True when some candidate stands at c and passes Kouho_Plotter at the given level; codes 82, 84
// and 86 pass 100, 60 or 80 through Siro_Bouryaku_Level, and code 87 passes 50.
bool Plotter_At(int16_t c, int level) {
    return Busyo_Ari(c,
                     [level](int16_t g, int16_t at) { return Kouho_At(g, at) && Kouho_Plotter(g, level); });
}

// Owned by a house other than the acting house.
bool Take_Ie(int16_t c) {
    // The house must be a valid id before it is compared, so an unowned castle whose house field
    // fails Daimyouk_Id_Valid never counts as taken.
    const int8_t h = siro_table[c].house;
    return Daimyouk_Id_Valid(h) && h != Kouho_Ie();
}

// A general x, ids in order, standing at c (or, for 城主の調略, residing there) who is a target of
// the code.
bool Taisyou_Busyo_Ari(uint8_t code, int16_t c) {
    const int8_t house = Kouho_Ie();
    const daimyouk& d = daimyouk_table[house];
    // Every general id is scanned, not only the candidates, but only marked generals are tested;
    // the first one that passes ends the search.
    for (int16_t x = 0; x < BUSHO_MAX; ++x) {
        const busho& b = busho_table[x];
        if (!Kouho_Mark(x))
            continue;
        switch (code) {
            // Code 90 asks for a general not attached to another, standing at c, passing both
            // record checks and the GUNBI_NAIOU cost test.
            case 90:
                if (!Kouho_Attached(x) && Kouho_At(x, c) &&
                    Busyo_NaiouTaisyou_Check(b.house, b.group, x) == 1 &&
                    Busyo_NaiouKirokuNasi_Check(sys_joutai.player_house, x) == 1 &&
                    Kouho_Kanou(GUNBI_NAIOU, 0, 0, x))
                    return true;
                break;
            case 92:
                if (Kouho_At(x, c) && Kouho_TousyuIgai(x) && Busyo_NaiouKirokuNasi_Check(house, x) == 0 &&
                    Kouho_Kanou(GUNBI_NAIOU_YOTEI, 0, 0, x))
                    return true;
                break;
            case 94:
                if (Kouho_At(x, c) && Busyo_Syozoku_Get(0, x) == SYOZOKU_SONOTA && b.fixed_class == -1 &&
                    Busyo_TyouryakuTaisyou_Check(0, b.house, b.group, x) == 1 &&
                    Kouho_Kanou(GUNBI_SAMURAI_TYOURYAKU, 0, 0, x))
                    return true;
                break;
            case 96:
                // Code 96 alone tests where the general resides rather than where he stands, and
                // also needs the plot's cost to fit within the house plan's command points.
                if (b.residence == c && b.fixed_class == -1 &&
                    Busyo_TyouryakuTaisyou_Check(1, house, b.group, x) == 1 &&
                    Gunbi_JousyuTyouryakuCp_Calc(x) <= d.keikaku.command_points &&
                    Kouho_Kanou(GUNBI_JOUSYU_TYOURYAKU, 0, 0, x))
                    return true;
                break;
            default:
                // Any code other than the four target codes ends the search on the first marked
                // general.
                return false;
        }
    }
    return false;
}

// Codes 81 and 82 give GUNBI_SIRO_HAKAI, 83 and 84 give GUNBI_HYOUROU_GENSYOU, and 85 to 97 give
// GUNBI_SIRO_KONRAN; only 81 to 86 reach this call.
int Siro_Bouryaku_Bangou(uint8_t code) {
    return code <= 82 ? GUNBI_SIRO_HAKAI : code <= 84 ? GUNBI_HYOUROU_GENSYOU : GUNBI_SIRO_KONRAN;
}

// The plotter level for the same pairs: 81 and 82 give 100, 83 and 84 give 60, 85 and 86 give 80.
int Siro_Bouryaku_Level(uint8_t code) {
    return code <= 82 ? 100 : code <= 84 ? 60 : 80;
}

// The codes the castle list knows.
bool Siro_Code_Known(uint8_t code) {
    switch (code) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 31:
        case 32:
        case 87:
            return true;
        default:
            return (code >= 81 && code <= 86) || (code >= 90 && code <= 97);
    }
}

// Whether castle c passes the test of the code.
bool Siro_Test(uint8_t code, int16_t c) {
    // The open command's execution number, which only the ship test of code 2 uses.
    const int n = siji_sentaku.meirei_bangou_jikkou;
    switch (code) {
        case 0:
            return Kouho_BosyuuSiro(c) && Busyo_Ari(c, Kouho_BosyuuBusyo);
        case 1:
            return Kouho_TeppouSiro(c) && Busyo_Ari(c, Kouho_TeppouBusyo);
        case 2:
            return Kouho_GunsenSiro(c, n, false) && Busyo_Ari(c, Kouho_GunsenBusyo) && Kouho_GunsenAki(c);
        case 3:
            return Kouho_Own(c) && Siro_TyuuryuuSaki_Check(c) == 1;
        case 4:
            return Kouho_TikujouSiro(c) && Busyo_Ari(c, Kouho_TikujouBusyo);
        case 5:
            return Kouho_HusinSiro(c, false) && Busyo_Ari(c, Kouho_HusinBusyo);
        case 6:
            return Kouho_HyourouSiro(c) && Busyo_Ari(c, Kouho_HyourouBusyo);
        case 7:
            return Kouho_HaijouSiro(c, false) && Busyo_Ari(c, Kouho_HaijouBusyo);
        case 31:
            return Kouho_Own(c) && Busyo_Ari(c, Kouho_KaijoBusyo);
        case 32: {
            // The station castle chosen earlier is held in value_word, and code 3 resets it to
            // SIRO_NONE, so code 32 lists the house's own castles other than that station.
            const int16_t station = siji_sagyou.value_word;
            if (c == station || !Kouho_Own(c))
                return false;
            const bool sender = Busyo_Ari(c, [](int16_t g, int16_t at) {
                return Kouho_At(g, at) && !Kouho_Stationed(g) && Kouho_Free(g) && !Kouho_Attached(g) &&
                       Kouho_Kanou(GUNBI_TYUURYUU, g);
            });
            // The reach does not depend on the general: asked once, after a sender is found.
            return sender && Gunbi_SiroKyori2_Check(Kouho_Ie(), 0, c, station) == 1;
        }
        case 81:
        case 83:
        case 85:
            // Odd plot codes list enemy castles within plot range that were not plotted this turn
            // and whose plot cost is affordable for that castle.
            return !Kouho_Own(c) && Siro_BouryakuHani_Check(c) == 1 && siro_table[c].plot_done != 1 &&
                   Kouho_Kanou(Siro_Bouryaku_Bangou(code), 0, 0, 0, c);
        case 82:
        case 84:
        case 86:
            // Even plot codes list the house's own castles holding a plotter, but the cost is
            // tested against the first castle of the second list, the target chosen by the
            // matching odd code.
            return Kouho_Own(c) && Plotter_At(c, Siro_Bouryaku_Level(code)) &&
                   Kouho_Kanou(Siro_Bouryaku_Bangou(code), 0, 0, 0, siji_sagyou.castle_list2[0]);
        case 87:
            return Kouho_Own(c) && Plotter_At(c, 50);
        case 90:
        case 92:
        case 94:
        case 96:
            return Daimyouk_Id_Valid(Kouho_Ie()) && Take_Ie(c) && Taisyou_Busyo_Ari(code, c);
        case 91:
        case 93:
        case 95:
        case 97: {
            // Each code maps to a level for Kouho_Tibou: 91 gives 90, 93 gives 70, 95 gives 110
            // and 97 gives 120. For example, a general scoring 100 qualifies for 91 and 93 but not
            // for 95.
            const int level = code == 91 ? 90 : code == 93 ? 70 : code == 95 ? 110 : 120;
            return Kouho_Own(c) && Busyo_Ari(c, [level](int16_t g, int16_t at) {
                       return Kouho_At(g, at) && Kouho_Free(g) && Kouho_Tibou(g) >= level &&
                              Kouho_TousyuIgai(g);
                   });
        }
        default:
            return false;
    }
}

}  // namespace

void Meirei_JikkouSiro_List(uint8_t code, int8_t province) {
    // Only the first list is cleared, even when the results go to the second list; rows of the
    // second list past its new count keep their old values.
    std::fill(siji_sagyou.castle_list, siji_sagyou.castle_list + KOUHO_SIRO_GYOU_MAX, SIRO_NONE);
    // An unknown code leaves the first list empty and every count and the top row unchanged.
    if (!Siro_Code_Known(code))
        return;
    const bool taisyou = Taisyou_Code(code);
    int16_t* list = taisyou ? siji_sagyou.castle_list2 : siji_sagyou.castle_list;
    int16_t n = 0;
    // A province that fails Kuni_Check gives n = 0, so the counts chosen below are set to zero.
    if (Kuni_Check(province, "Meirei_JikkouSiro_List")) {
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(province, &first, &end);
        // A province holds at most the 30 castles the list has rows for.
        for (int16_t c = first; c < end && n < KOUHO_SIRO_GYOU_MAX; ++c) {
            if (!Siro_Test(code, c))
                continue;
            // Code 83 also stores each listed castle's provisions rank, in the same row as the
            // castle.
            if (code == 83)
                kouho_siro_hyourou[n] = Siro_HyourouRank_Get(c);
            list[n++] = c;
        }
    }
    // The code decides which count receives n: code 3, the default codes, and 81, 83 and 85 set
    // the first count; 81, 83, 85 and 90 to 96 set the second.
    switch (code) {
        case 3:
            // The destination's list keeps the province list, and no station castle is chosen yet.
            siji_sagyou.value_word = SIRO_NONE;
            siji_sagyou.castle_count = n;
            break;
        case 81:
        case 83:
        case 85:
            // Kept as the game has it: the castle count also counts the targets, though the castle
            // list itself holds none.
            siji_sagyou.castle_count = n;
            siji_sagyou.castle_count2 = n;
            break;
        case 90:
        case 92:
        case 94:
        case 96:
            siji_sagyou.castle_count2 = n;
            break;
        default:
            siji_sagyou.castle_count = n;
            break;
    }
    // The list always reopens at its first row.
    siji_sagyou.castle_top = 0;
}
