// Display names of houses, generals, groups, castles, provinces, regions and court titles, and
// the province list that the map view highlights.
#include "data/namae_text.h"

#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kaibs.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "platform/cp932.h"

namespace {

constexpr int kKuniShortLen = 4;  // kind 4 shows the first two characters of a province name

// Reports a region outside 0 to TIHOU_MAX - 1 through Id_Check under the caller's name.
bool Region_Valid(int region, const char* where) {
    return Id_Check(region >= 0 && region < TIHOU_MAX, region, where);
}

// "family" + sep + "given", each up to its field's width.
void Busho_Name_Join(char* out, const char* family, const char* given, int width, bool space) {
    // pos advances by what Namae_Field_Copy returns, so the given name follows the copied family
    // bytes directly or after one space; the terminator is written here.
    size_t pos = Namae_Field_Copy(out, family, width);
    if (space)
        out[pos++] = ' ';
    pos += Namae_Field_Copy(out + pos, given, width);
    out[pos] = '\0';
}

}  // namespace

// Every kind checks its id first and writes an empty text when the check fails; an unknown kind
// returns with out untouched.
void Namae_Text_Get(int kind, int16_t id, char* out) {
    switch (kind) {
        case NAMAE_DAIMYOUK:
            if (Daimyouk_Check(id, "Namae_Text_Get"))
                Namae_Field_Copy(out, daimyouk_table[id].name, DAIMYOUK_NAME_LEN);
            else
                out[0] = '\0';
            return;
        case NAMAE_BUSHO:
        // Both kinds join the family and given names; only NAMAE_BUSHO puts a space between them.
        case NAMAE_BUSHO_TUMERU:
            if (Busho_Check(id, "Namae_Text_Get")) {
                const busho& b = busho_table[id];
                Busho_Name_Join(out, b.family_name, b.given_name, BUSHO_NAME_LEN, kind == NAMAE_BUSHO);
            } else {
                out[0] = '\0';
            }
            return;
        case NAMAE_BUSHOG:
            if (Bushog_Check(id, "Namae_Text_Get"))
                Namae_Field_Copy(out, bushog_table[id].name, BUSHOG_NAME_LEN);
            else
                out[0] = '\0';
            return;
        case NAMAE_SIRO:
            if (Siro_Check(id, "Namae_Text_Get"))
                Namae_Field_Copy(out, siro_table[id].name, SIRO_NAME_LEN);
            else
                out[0] = '\0';
            return;
        // Province names are cut to kKuniShortLen bytes.
        case NAMAE_KUNI:
            if (Kuni_Check(id, "Namae_Text_Get"))
                Namae_Field_Copy(out, kuni_table[id].name, kKuniShortLen);
            else
                out[0] = '\0';
            return;
        case NAMAE_TIHOU2:
            if (Region_Valid(id, "Namae_Text_Get"))
                Namae_Field_Copy(out, tihou_meisyou2[id], TIHOU_NAME_LEN);
            else
                out[0] = '\0';
            return;
        case NAMAE_KANSYOKU:
            // -1 is tested before Id_Check, so an untitled id gives kansyoku_nasi_text without an
            // error report.
            if (id == KANS_NONE)
                std::strcpy(out, kansyoku_nasi_text);
            else if (Id_Check(Kans_Id_Valid(id), id, "Namae_Text_Get"))
                Namae_Field_Copy(out, kansyoku_meisyou[id], KANSYOKU_NAME_LEN);
            else
                out[0] = '\0';
            return;
        case NAMAE_TIHOU1:
            if (Region_Valid(id, "Namae_Text_Get"))
                Namae_Field_Copy(out, tihou_meisyou1[id], TIHOU_NAME_LEN);
            else
                out[0] = '\0';
            return;
        case NAMAE_KAIBS:
            // Ids are checked against KAIBS_MAX; the two names always get a space between them.
            if (Id_Check(id >= 0 && id < KAIBS_MAX, id, "Namae_Text_Get")) {
                const kaibs& k = kaibs_table[id];
                Busho_Name_Join(out, k.family_name, k.given_name, KAIBS_NAME_LEN, true);
            } else {
                out[0] = '\0';
            }
            return;
        default:
            return;
    }
}

// Writes into the one shared buffer namae_text_kekka, so each call overwrites the text the last
// one returned; kinds 8 and 9 and unknown kinds return that buffer unchanged.
const char* Namae_Text_Ptr(int kind, int16_t id) {
    char* const text = namae_text_kekka;
    if (kind >= NAMAE_DAIMYOUK && kind <= NAMAE_TIHOU1)
        Namae_Text_Get(kind, id, text);
    return text;
}

void Kuni_Tihou_Name_Get(int8_t province, int division, char* out) {
    // Cleared first so that every failed check leaves an empty text.
    out[0] = '\0';
    if (!Kuni_Check(province, "Kuni_Tihou_Name_Get"))
        return;
    // Division 1 reads region1 and the first name table; any other value reads region2 and the
    // second.
    const int region = division == 1 ? kuni_table[province].region1 : kuni_table[province].region2;
    if (!Region_Valid(region, "Kuni_Tihou_Name_Get"))
        return;
    Namae_Field_Copy(out, division == 1 ? tihou_meisyou1[region] : tihou_meisyou2[region], TIHOU_NAME_LEN);
}

uint8_t Map_KuniList_Make(int kind, int16_t key, int clear) {
    // The highlight field of map_gamen is treated as a KUNI_MAX-byte list; with clear 0, the
    // entries of an earlier call stay and new ones are added.
    uint8_t* list = reinterpret_cast<uint8_t*>(map_gamen.highlight);
    if (clear != 0)
        std::memset(list, LIST8_AKI, KUNI_MAX);
    uint8_t written = 0;
    switch (kind) {
        // Kind 0 adds the provinces of the castles that house key holds, each once.
        case 0:
            for (const siro& s : siro_table) {
                if (s.house == key && Kuni_Check(s.province, "Map_KuniList_Make"))
                    List8_TuikaUniq(list, s.province, KUNI_MAX);
            }
            break;
        case 1:
            // Kind 1 writes by its own counter from slot 0 without the uniqueness check, so it
            // overwrites earlier entries rather than appending.
            for (int8_t p = 0; p < KUNI_MAX; ++p) {
                if (kuni_table[p].dominant_house == key)
                    list[written++] = static_cast<uint8_t>(p);
            }
            break;
        case 2:
        case 3: {
            int8_t first = 0, end = 0;
            if (kind == 2)
                Tihou_KuniRange_Get(static_cast<uint8_t>(key), &first, &end);
            else
                Tihou_KuniRange_Get2(static_cast<uint8_t>(key), &first, &end);
            // Adds provinces first to end - 1 of the region, with first raised to 0 and end capped
            // at KUNI_MAX, without the uniqueness check.
            for (int8_t p = first < 0 ? 0 : first; p < end && p < KUNI_MAX; ++p)
                List8_Tuika(list, p, KUNI_MAX);
            break;
        }
        case 4:
            // Kind 4 adds the province of the house's main castle, after the house, castle and
            // province checks.
            if (Daimyouk_Check(key, "Map_KuniList_Make") &&
                Siro_Set_Check(daimyouk_table[key].main_castle, "Map_KuniList_Make") &&
                Kuni_Check(siro_table[daimyouk_table[key].main_castle].province, "Map_KuniList_Make"))
                List8_TuikaUniq(list, siro_table[daimyouk_table[key].main_castle].province, KUNI_MAX);
            break;
        case 5:
            // Kind 5 matches the second-division region byte; kind 6 matches the castles' group;
            // kind 7 adds the province's neighbours1 entries other than KUNI_NONE.
            for (int8_t p = 0; p < KUNI_MAX; ++p) {
                if (kuni_table[p].region2 == key)
                    List8_TuikaUniq(list, p, KUNI_MAX);
            }
            break;
        case 6:
            for (const siro& s : siro_table) {
                if (s.group == key && Kuni_Check(s.province, "Map_KuniList_Make"))
                    List8_TuikaUniq(list, s.province, KUNI_MAX);
            }
            break;
        case 7:
            if (Kuni_Check(key, "Map_KuniList_Make")) {
                for (int8_t n : kuni_table[key].neighbours1) {
                    if (n != KUNI_NONE && Kuni_Check(n, "Map_KuniList_Make"))
                        List8_TuikaUniq(list, n, KUNI_MAX);
                }
            }
            break;
        default:
            break;
    }
    // Kind 1 counts only what this call wrote; the other kinds count the whole list through
    // List8_Kazu, earlier entries included.
    const uint8_t count = kind == 1 ? written : List8_Kazu(list, KUNI_MAX);
    // The same count is stored as map_gamen.highlight_count.
    map_gamen.highlight_count = static_cast<int8_t>(count);
    return count;
}
