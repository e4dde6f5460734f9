// Step 8: the weather kinds in turn, each decided and then shown entry by entry, an entry in one or
// more phases (the origin, then its neighbours or its region; a typhoon's path in three parts; a
// famine's repeats; the player's castles in an epidemic province).
#include "update/kousin_tenkou.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/daimyouk_types.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/namae_text.h"
#include "data/query_siro_list.h"
#include "map/kuni_piece.h"
#include "update/kousin_jiken.h"
#include "update/kousin_mes.h"
#include "update/kousin_steps.h"

namespace {

// The empty value of the tenkou_joutai byte lists (kigen, yuki, kuni), which the accessors below
// also return for an entry outside a list.
constexpr uint8_t kNone8 = 255;
constexpr int8_t kJingleWarui = 12;  // bad news
constexpr int8_t kJingleYoi = 13;    // good news
// A list entry holds the kind's entry number and the phase within it.
constexpr int kPhaseBits = 8;
// An entry is stored as entry << 8 | phase. For example, entry 2 in phase 1 is 513; 513 >> 8 gives
// 2 and 513 & 255 gives 1. A phase must therefore stay below 256.
constexpr int kPhaseMask = (1 << kPhaseBits) - 1;
// The neighbour names of the rain's second message: after this many the message line breaks.
constexpr int kRinkokuGyou = 5;

using tenkou_hantei = void (*)();
// Indexed by the kind in Tenkou_Kettei, so the order must follow the TENKOU_* values and the
// sub-step table of Kousin_Tenkou_Main.
constexpr tenkou_hantei kHantei[TENKOU_SYURUI_MAX] = {
    Tenkou_Ooame_Hantei,  Tenkou_Taifuu_Hantei,   Tenkou_Kanbatu_Hantei,
    Tenkou_Kouten_Hantei, Tenkou_Kyousaku_Hantei, Tenkou_Housaku_Hantei,
    Tenkou_Kikin_Hantei,  Tenkou_Ekibyou_Hantei,  Tenkou_Ooyuki_Hantei,
};

int Entry_Of(int index) {
    return tenkou_jiken.list[index] >> kPhaseBits;
}
int Phase_Of(int index) {
    return tenkou_jiken.list[index] & kPhaseMask;
}

// Goes through Kousin_Jiken_Tuika, so an entry is dropped once tenkou_jiken's list is full.
void Tuika(int entry, int phase) {
    Kousin_Jiken_Tuika(tenkou_jiken, static_cast<int16_t>(entry << kPhaseBits | phase));
}

uint8_t Kigen(int entry) {
    return entry >= 0 && entry < TENKOU_KIGEN_MAX ? tenkou_joutai.kigen[entry] : kNone8;
}
uint8_t Kuni_Entry(int entry) {
    return entry >= 0 && entry < KUNI_MAX ? tenkou_joutai.kuni[entry] : kNone8;
}
// The typhoon's path is the taifuu_keiro row that the entry's origin value names. Place 0 is the
// origin, 1 to 3 the second part and 4 to 7 the third, each part ending early at -1. The result is
// null when the row lies beyond the table.
const int8_t* Keiro(int entry) {
    const uint8_t row = Kigen(entry);
    return row < kTaifuuKeiroRows ? kousin_sinkou.taifuu_keiro[row] : nullptr;
}
// A province counts as having neighbours when its first neighbours1 slot holds a valid province.
bool Has_Rinkoku(uint8_t province) {
    return province < KUNI_MAX && Kuni_Id_Valid(kuni_table[province].neighbours1[0]);
}
uint8_t Tihou(uint8_t province) {
    return province < KUNI_MAX ? kuni_table[province].region2 : kNone8;
}

// The player's castles in the province, as the epidemic lists them.
uint8_t Player_Siro(uint8_t province, kuni_siro_span list) {
    // Unused places are left at SIRO_NONE. The count is 0 when the player's house is not valid or
    // the province is out of range.
    std::fill(list.begin(), list.end(), SIRO_NONE);
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(house) || province >= KUNI_MAX)
        return 0;
    return Daimyouk_KuniSiroList_Make(house, static_cast<int8_t>(province), list);
}

// A famine entry shows one plain text and then its repeats: none for a province struck once, one
// for a province in famine since the last turn and not struck now, otherwise one per further hit.
int Kikin_Kurikaesi(uint8_t province) {
    // For example, 1 hit gives 0 repeats (one entry), 0 hits gives max(1, -1) = 1, and 3 hits
    // gives 2. A province out of range counts as struck once.
    const int hits = province < KUNI_MAX ? tenkou_joutai.kikin_kaisuu[province] : 1;
    return hits == 1 ? 0 : std::max(1, hits - 1);
}

// The entries and phases the kind shows.
void List_Make(uint8_t kind, int count) {
    // Each decided entry gets phase 0 plus its later phases. A rain origin with neighbours gives
    // (e,0),(e,1), a typhoon (e,0..2), and an epidemic with n player castles gives phases 0..n.
    for (int e = 0; e < count; ++e) {
        switch (kind) {
            case TENKOU_OOAME:
                Tuika(e, 0);
                if (Has_Rinkoku(Kigen(e)))
                    Tuika(e, 1);
                break;
            case TENKOU_TAIFUU:
                for (int phase = 0; phase < 3; ++phase)
                    Tuika(e, phase);
                break;
            case TENKOU_KANBATU:
            case TENKOU_KOUTEN:
                Tuika(e, 0);
                Tuika(e, 1);
                break;
            case TENKOU_KIKIN: {
                const int repeats = Kikin_Kurikaesi(Kuni_Entry(e));
                for (int phase = 0; phase <= repeats; ++phase)
                    Tuika(e, phase);
                break;
            }
            case TENKOU_EKIBYOU: {
                // The castle list here only sizes the phases. Tenkou_Mes_Format builds it again
                // when each phase shows, so phase k names the k-th castle of the list at that
                // time.
                int16_t castles[KUNI_SIRO_LIST_MAX];
                const int n = Player_Siro(Kuni_Entry(e), castles);
                for (int phase = 0; phase <= n; ++phase)
                    Tuika(e, phase);
                break;
            }
            default:
                Tuika(e, 0);
                break;
        }
    }
}

// The kind decides: the lists emptied, the decider run, its entries listed for the show.
void Tenkou_Kettei(uint8_t kind) {
    tenkou_joutai_rec& t = tenkou_joutai;
    // The highlight and the decided lists are emptied before the decider runs, so it starts from
    // kNone8 everywhere.
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    std::fill(std::begin(t.kigen), std::end(t.kigen), kNone8);
    std::fill(std::begin(t.yuki), std::end(t.yuki), kNone8);
    std::fill(std::begin(t.kuni), std::end(t.kuni), kNone8);
    t.count = 0;
    kHantei[kind]();
    // The count is read back after the decider has filled the lists.
    t.count = Tenkou_Kensuu_Get(kind);
    kousin_jiken_rec& j = tenkou_jiken;
    // An empty kind leaves an empty list, so Kousin_Jiken_Show finishes at once without a picture
    // or a jingle.
    j.count = 0;
    j.index = 0;
    if (t.count <= 0)
        return;
    map_gamen.highlight_count = 0;
    // Emptied again after the decider, so the show starts with no province marked.
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    List_Make(kind, t.count);
}

// ---- The highlight list ----

uint8_t* Highlight() {
    // Seen as bytes for the List8 helpers, where a -1 place reads as 255.
    return reinterpret_cast<uint8_t*>(map_gamen.highlight);
}
void Highlight_Count() {
    // The count is recomputed from the list rather than incremented, because List8_TuikaUniq adds
    // nothing for a province already listed.
    map_gamen.highlight_count = static_cast<int8_t>(List8_Kazu(Highlight(), KUNI_MAX));
}
// Behind the current count, listed already or not.
void Highlight_Oku(uint8_t province) {
    if (province >= KUNI_MAX)
        return;
    // A count below 0 writes at place 0; a count at KUNI_MAX or above overwrites the last place.
    const int at = std::clamp<int>(map_gamen.highlight_count, 0, KUNI_MAX - 1);
    map_gamen.highlight[at] = static_cast<int8_t>(province);
    map_gamen.highlight_count = static_cast<int8_t>(at + 1);
}
// Unless listed already.
void Highlight_Tuika(int8_t province) {
    if (!Kuni_Id_Valid(province))
        return;
    List8_TuikaUniq(Highlight(), province, KUNI_MAX);
    Highlight_Count();
}
// At the entry's place.
void Highlight_Iti(int entry, uint8_t province) {
    // The count becomes entry + 1 even when earlier places are still -1. For example, entry 3
    // writes place 3 and sets the count to 4.
    if (province >= KUNI_MAX || entry < 0 || entry >= KUNI_MAX)
        return;
    map_gamen.highlight[entry] = static_cast<int8_t>(province);
    map_gamen.highlight_count = static_cast<int8_t>(entry + 1);
}

// The first origin takes place 0 alone; each later one goes behind the others.
void Highlight_Kigen(int entry, uint8_t province) {
    // Entry 0 of a kind clears the list, so later origins accumulate behind it for the rest of the
    // kind's walk.
    if (entry == 0) {
        std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
        map_gamen.highlight_count = 0;
    }
    Highlight_Oku(province);
}

// Composes an entry's highlight when the walk takes it.
uint8_t Tenkou_Entry(int index) {
    // Every entry is shown as a message; the step asks no question and applies nothing here, only
    // composing the map highlight.
    const int e = Entry_Of(index);
    const int phase = Phase_Of(index);
    switch (tenkou_kind) {
        case TENKOU_OOAME:
            // In rain, phase 0 marks the origin; phase 1 hands the origin to Map_KuniList_Make
            // with 7.
            if (phase == 0)
                Highlight_Kigen(e, Kigen(e));
            else if (Kigen(e) < KUNI_MAX)
                Map_KuniList_Make(7, Kigen(e), 0);
            break;
        case TENKOU_TAIFUU: {
            const int8_t* path = Keiro(e);
            if (path == nullptr)
                break;
            // Typhoon phase 0 marks path[0]. Phase 1 adds path[1..3], and phase 2 adds those of
            // path[4..7] whose province has a nonzero typhoon value; each stops at the first -1.
            if (phase == 0) {
                Highlight_Kigen(e, static_cast<uint8_t>(path[0]));
            } else if (phase == 1) {
                for (int i = 1; i <= 3 && path[i] != -1; ++i)
                    Highlight_Tuika(path[i]);
            } else {
                for (int i = 4; i <= 7 && path[i] != -1; ++i) {
                    if (Kuni_Id_Valid(path[i]) && kuni_table[path[i]].typhoon != 0)
                        Highlight_Tuika(path[i]);
                }
            }
            break;
        }
        case TENKOU_KANBATU:
        case TENKOU_KOUTEN:
            if (phase == 0)
                Highlight_Kigen(e, Kigen(e));
            else if (Tihou(Kigen(e)) != kNone8)
                Map_KuniList_Make(5, Tihou(Kigen(e)), 0);
            break;
        // Snow marks no origin; the whole region named in yuki goes through Map_KuniList_Make with
        // 5.
        case TENKOU_OOYUKI:
            if (e < TENKOU_YUKI_MAX && tenkou_joutai.yuki[e] != kNone8)
                Map_KuniList_Make(5, tenkou_joutai.yuki[e], 0);
            break;
        // Poor harvest, good harvest, famine and epidemic put the province at the entry's own
        // place in phase 0. Their later phases keep the mark as it stands.
        default:
            if (phase == 0)
                Highlight_Iti(e, Kuni_Entry(e));
            break;
    }
    return KOUSIN_ENTRY_MES;
}

// Drawn every frame in place of the province mark, from the list Tenkou_Entry composed.
void Tenkou_Highlight(int /*index*/) {
    Map_KuniHighlight_Draw();
}

kousin_mes_namae Namae(int kind, int id) {
    return Kousin_Mes_Namae(kind, static_cast<int16_t>(id));
}

// The rain's neighbours: "近隣の" and their names, "、" between them and a break after the fifth.
void Ooame_Rinkoku_Mes(uint8_t origin) {
    // `used` is the write offset into names and `written` the number of names placed so far.
    char names[KOUSIN_MES_MAX] = {};
    size_t used = 0;
    int written = 0;
    for (int8_t n : kuni_table[origin].neighbours1) {
        if (!Kuni_Id_Valid(n))
            continue;
        // The sixth name gets "、$" because the header uses "$" to split the message line. With
        // neighbours A to F this gives "A、B、C、D、E、$F".
        const char* separator = written == 0 ? "" : written == kRinkokuGyou ? "、$" : "、";
        const int k =
            std::snprintf(names + used, sizeof names - used, "%s%s", separator, Namae(NAMAE_KUNI, n).text);
        // On an error or a cut, the names that fit are kept and the rest dropped; snprintf has
        // already ended the buffer.
        if (k < 0 || static_cast<size_t>(k) >= sizeof names - used)
            break;
        used += static_cast<size_t>(k);
        ++written;
    }
    // Kousin_Mes_Format cuts the whole text to the buffer's size.
    Kousin_Mes_Format("近隣の%sも被害を受けています", names);
}

// Formats the entry's text; false when it names nothing.
bool Tenkou_Mes_Format(int e, int phase) {
    switch (tenkou_kind) {
        case TENKOU_OOAME: {
            const uint8_t origin = Kigen(e);
            if (origin >= KUNI_MAX)
                return false;
            if (phase == 1) {
                Ooame_Rinkoku_Mes(origin);
                return true;
            }
            const kousin_mes_namae name = Namae(NAMAE_KUNI, origin);
            // The first origin gets the plain text. A later origin already listed among
            // kigen[0..e-1] gets the "again" text, and any other the "also" text.
            if (e == 0)
                Kousin_Mes_Format("%s に大雨が降りました", name.text);
            else if (std::find(tenkou_joutai.kigen, tenkou_joutai.kigen + e, origin) !=
                     tenkou_joutai.kigen + e)
                Kousin_Mes_Format("%s にふたたび大雨が降りました", name.text);
            else
                Kousin_Mes_Format("%s にも大雨が降りました", name.text);
            return true;
        }
        case TENKOU_TAIFUU: {
            const int8_t* path = Keiro(e);
            if (path == nullptr || !Kuni_Id_Valid(path[0]))
                return false;
            // The typhoon is named by the region of its path's first province.
            Kousin_Mes_Format("%s 地方を台風が襲いました", Namae(NAMAE_TIHOU2, Tihou(path[0])).text);
            return true;
        }
        case TENKOU_KANBATU:
        case TENKOU_KOUTEN: {
            const uint8_t origin = Kigen(e);
            if (origin >= KUNI_MAX)
                return false;
            const kousin_mes_namae region = Namae(NAMAE_TIHOU2, Tihou(origin));
            if (tenkou_kind == TENKOU_KANBATU)
                Kousin_Mes_Format("%s地方が、干魃になりました", region.text);
            else
                Kousin_Mes_Format("%s地方が、好天になりました", region.text);
            return true;
        }
        case TENKOU_KYOUSAKU:
        case TENKOU_HOUSAKU:
        case TENKOU_KIKIN: {
            const uint8_t p = Kuni_Entry(e);
            if (p >= KUNI_MAX)
                return false;
            const kousin_mes_namae name = Namae(NAMAE_KUNI, p);
            if (tenkou_kind == TENKOU_KYOUSAKU)
                Kousin_Mes_Format("%s国が、凶作になりました", name.text);
            else if (tenkou_kind == TENKOU_HOUSAKU)
                Kousin_Mes_Format("%s国が、豊作になりました", name.text);
            else if (phase == 0)
                Kousin_Mes_Format("%s国が、飢饉になりました", name.text);
            else
                Kousin_Mes_Format("%s国がふたたび、飢饉になりました", name.text);
            return true;
        }
        case TENKOU_EKIBYOU: {
            const uint8_t p = Kuni_Entry(e);
            if (p >= KUNI_MAX)
                return false;
            if (phase == 0) {
                Kousin_Mes_Format("%s国に疫病が広まっております", Namae(NAMAE_KUNI, p).text);
                return true;
            }
            int16_t castles[KUNI_SIRO_LIST_MAX];
            // Phase k shows the k-th castle of the list rebuilt now; a phase beyond the castle
            // count names nothing.
            const int n = Player_Siro(p, castles);
            if (phase > n)
                return false;
            Kousin_Mes_Format("%s城に疫病が広まっております", Namae(NAMAE_SIRO, castles[phase - 1]).text);
            return true;
        }
        case TENKOU_OOYUKI: {
            if (e >= TENKOU_YUKI_MAX || tenkou_joutai.yuki[e] == kNone8)
                return false;
            // The snow region is held to TENKOU_TIHOU_SAIDAI before it is named.
            const uint8_t region = std::min(tenkou_joutai.yuki[e], TENKOU_TIHOU_SAIDAI);
            Kousin_Mes_Format("%s地方で、大雪が降りました", Namae(NAMAE_TIHOU2, region).text);
            return true;
        }
        default:
            return false;
    }
}

uint8_t Tenkou_Mes(int index, uint8_t /*answer*/, uint8_t first) {
    const int e = Entry_Of(index);
    // An entry that names nothing goes to Kousin_Mes_Fusei, which answers 1, so the walk moves
    // past it.
    if (!Tenkou_Mes_Format(e, Phase_Of(index)))
        return Kousin_Mes_Fusei();
    // Kind 0 adds no time, so the display time is only Mes_Jikan_Get's base from the message-wait
    // flag. With the flag at 0 that base is 0.
    return Kousin_Mes_Disp(tenkou_jiken.timer, first, Mes_Jikan_Get(0, e, tenkou_joutai.count));
}

uint8_t Tenkou_Disp(uint8_t kind) {
    // Set before the show because the entry, highlight and message hooks all switch on
    // tenkou_kind.
    tenkou_kind = kind;
    kousin_show s;
    // The picture number is kind + 1. Good weather and good harvest play the good-news jingle;
    // every other kind plays the bad-news one.
    s.picture = static_cast<int8_t>(kind + 1);
    s.jingle = kind == TENKOU_KOUTEN || kind == TENKOU_HOUSAKU ? kJingleYoi : kJingleWarui;
    s.entry = Tenkou_Entry;
    s.highlight = Tenkou_Highlight;
    s.message = Tenkou_Mes;
    return Kousin_Jiken_Show(tenkou_jiken, s);
}

// On the sub-step's first call (UI step 0) the kind decides and lists its entries; the same call
// then starts the show.
template <uint8_t kKind>
uint8_t Tenkou_Sub() {
    if (Kousin_Jiken_Junbi())
        Tenkou_Kettei(kKind);
    return Tenkou_Disp(kKind);
}

}  // namespace

// These show the kind's list as it stands, without deciding.
uint8_t Tenkou_Ooame_Disp() {
    return Tenkou_Disp(TENKOU_OOAME);
}
uint8_t Tenkou_Taifuu_Disp() {
    return Tenkou_Disp(TENKOU_TAIFUU);
}
uint8_t Tenkou_Kanbatu_Disp() {
    return Tenkou_Disp(TENKOU_KANBATU);
}
uint8_t Tenkou_Kouten_Disp() {
    return Tenkou_Disp(TENKOU_KOUTEN);
}
uint8_t Tenkou_Kyousaku_Disp() {
    return Tenkou_Disp(TENKOU_KYOUSAKU);
}
uint8_t Tenkou_Housaku_Disp() {
    return Tenkou_Disp(TENKOU_HOUSAKU);
}
uint8_t Tenkou_Kikin_Disp() {
    return Tenkou_Disp(TENKOU_KIKIN);
}
uint8_t Tenkou_Ekibyou_Disp() {
    return Tenkou_Disp(TENKOU_EKIBYOU);
}
uint8_t Tenkou_Ooyuki_Disp() {
    return Tenkou_Disp(TENKOU_OOYUKI);
}

// The nine weather kinds run as sub-steps in kind order. The step answers 1 only after the snow
// sub-step has finished.
uint8_t Kousin_Tenkou_Main() {
    static constexpr kousin_sub_step kSteps[TENKOU_SYURUI_MAX] = {
        Tenkou_Sub<TENKOU_OOAME>,  Tenkou_Sub<TENKOU_TAIFUU>,   Tenkou_Sub<TENKOU_KANBATU>,
        Tenkou_Sub<TENKOU_KOUTEN>, Tenkou_Sub<TENKOU_KYOUSAKU>, Tenkou_Sub<TENKOU_HOUSAKU>,
        Tenkou_Sub<TENKOU_KIKIN>,  Tenkou_Sub<TENKOU_EKIBYOU>,  Tenkou_Sub<TENKOU_OOYUKI>,
    };
    return Kousin_Jiken_Main(tenkou_jiken, kSteps);
}
