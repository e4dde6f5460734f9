// Step 9: the random incidents decided one after another and shown when they touched something.
#include "update/jiken_step.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "battle_ai/jidou_kassen.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "flow/end_check.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "platform/random.h"
#include "update/kousin_steps.h"
#include "update_rules/ikki.h"
#include "update_rules/jiken_hantei.h"

// Three names for each year band; Jiken_Mes_Make picks band start 0, 3 or 6 from sys.year and adds
// a random offset of 0 to 2.
const char* const jiken_kensei_name[JIKEN_KENSEI_KAZU] = {
    "霞野玄斎", "白峰一鶴", "荒瀬石心",  // up to 1570
    "雲井静山", "月岡孤舟", "早瀬鉄心",  // 1571 to 1590
    "氷室蒼雲", "真砂了仙", "桐生閑斎",  // from 1591
};

namespace {

// Marks an empty byte: unused province and house slots, no picture highlight, and an uprising
// result not yet known.
constexpr uint8_t kNone8 = 255;

// The picture of incident n is event picture 11 + n; its jingle by incident.
constexpr int8_t kPictureFirst = 11;
// Indexed by incident and read only for indices below JIKEN_KAZU; Jiken_Show_Base uses -1 for
// anything else.
constexpr int8_t kJingle[JIKEN_KAZU] = {12, 12, 12, 13, 12, 13, 13, 13, 13, 13, 13, 14};

// Message tails in incident order; Jiken_Mes_Make appends the tail after the province, castle or
// lord name, so this order must match the JIKEN_ constants.
constexpr const char* kTail[JIKEN_KAZU] = {
    "で地震が起きました",
    "で一揆が起きました",
    "で一向一揆が起きました",
    "で鉱山が発見されました",
    "の鉱山が廃鉱になりました",
    "に南蛮船が来港しました",
    "を訪れました",
    "を訪れました",
    "では、鷹狩りをして、兵を鍛えました",
    "を訪れ、孫呉の兵法を講じました",
    "に明や南蛮の書物が渡来しました",
    "は太閤になりました",
};
// Openings put before the province name in the doctor, tactician and swordmaster messages.
constexpr const char* kIsyaOpening = "名医の杉谷慈庵が";
constexpr const char* kHeihouOpening = "軍学者が";
constexpr const char* kKenseiOpening = "剣聖の";

// The second message's effect on the province's generals, for incidents 6, 7, 9 and 10.
const char* Kouka_Text(uint8_t incident) {
    // nullptr tells Jiken_Mes_Make that the second message is not an effect on generals and must
    // be built per incident.
    switch (incident) {
        case JIKEN_ISYA:
            return "寿命が伸びました";
        case JIKEN_KENSEI:
            return "軍事力が上昇しました";
        case JIKEN_HEIHOUSYO:
            return "知謀力が上昇しました";
        case JIKEN_SINTISIKI:
            return "政治力が上昇しました";
        default:
            return nullptr;
    }
}

// ---- The uprisings' entries: what each is, and for which province and attack ----

enum ikki_entry_kind : int {
    IKKI_ENTRY_KUNI = 0,    // the province's message
    IKKI_ENTRY_SIRO = 1,    // the attacked castle's message
    IKKI_ENTRY_KOUJOU = 2,  // the siege
    IKKI_ENTRY_KEKKA = 3,   // its outcome, with the fall message when the castle fell
};
// Kind sits in bits 12 to 13, province index in bits 5 to 11 and attack in bits 0 to 4. Kind 2,
// province 3 and attack 4 give 8192 + 96 + 4 = 8292, which decodes back to 2, 3 and 4. Province
// indices up to 127 and attacks up to 31 fit their fields.
int16_t Ikki_Entry(int kind, int province_index, int attack) {
    return static_cast<int16_t>(kind << 12 | province_index << 5 | attack);
}
int Entry_Kind(int16_t e) {
    return e >> 12 & 0x3;
}
int Entry_KuniIndex(int16_t e) {
    return e >> 5 & 0x7F;
}
int Entry_Attack(int16_t e) {
    return e & 0x1F;
}

// These references keep each attack's owner and siege result in jiken_show, so they persist
// between the separate hook calls of one show.
int8_t (&ikki_owner)[IKKI_KOUGEKI_MAX] = jiken_show.ikki_owner;
uint8_t (&ikki_result)[IKKI_KOUGEKI_MAX] = jiken_show.ikki_result;
uint8_t& jiken_now = jiken_show.incident;

kousin_jiken_rec& J() {
    return jiken_joutai;
}
uint8_t Incident() {
    return jiken_now;
}
// DAIMYOUK_NONE never counts as the player's house.
bool Player_House(int8_t house) {
    return house != DAIMYOUK_NONE && house == sys_joutai.player_house;
}
bool Player_Castle(int16_t castle) {
    return Siro_Id_Valid(castle) && Player_House(siro_table[castle].house);
}

// The first touched province lit, the count standing at all touched provinces.
void Saisyo_Kuni_Highlight() {
    // Slots past the first stay -1, so only one province is lit.
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight[0] = static_cast<int8_t>(J().kuni[0]);
    map_gamen.highlight_count = static_cast<int8_t>(J().kuni_count);
    Map_KuniHighlight_Draw();
}

// The earthquake's second message: the province with its neighbours.
void Jisin_Highlight() {
    const uint8_t p = J().kuni[0];
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight[0] = static_cast<int8_t>(p);
    Map_KuniList_Make(7, p, 0);
    Map_KuniHighlight_Draw();
}

// The touched provinces up to the uprising entry's province, lit one after another.
void Ikki_Highlight(int index) {
    const int upto = Entry_KuniIndex(J().list[index]);
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    for (int i = 0; i <= upto && i < KUNI_MAX; ++i)
        map_gamen.highlight[i] = static_cast<int8_t>(J().kuni[i]);
    map_gamen.highlight_count = static_cast<int8_t>(std::min(upto + 1, static_cast<int>(KUNI_MAX)));
    Map_KuniHighlight_Draw();
}

kousin_show Jiken_Show_Base(uint8_t incident) {
    // The incident is stored first because every hook reads it back through Incident(); the
    // picture follows, so incident 3 shows picture 14.
    jiken_now = incident;
    kousin_show s;
    s.picture = static_cast<int8_t>(kPictureFirst + incident);
    s.picture_highlight = kNone8;
    s.jingle = incident < JIKEN_KAZU ? kJingle[incident] : -1;
    return s;
}

// Formats and draws, 1 once the time has passed.
uint8_t Jiken_Disp(bool made, uint8_t first, uint16_t ms) {
    // A message that could not be built is passed to Kousin_Mes_Fusei instead of being drawn.
    if (!made)
        return Kousin_Mes_Fusei();
    return Kousin_Mes_Disp(J().timer, first, ms);
}

// The decision of the incident: marks cleared, the decider run, the touched provinces listed and
// the show's entries made.
void Jiken_Kettei(uint8_t incident) {
    kousin_jiken_rec& j = J();
    // Earlier results, provinces, houses and entries are cleared before the decider runs, so
    // nothing from a previous incident is shown.
    Jiken_Kekka_Clear();
    std::fill(std::begin(j.kuni), std::end(j.kuni), kNone8);
    std::fill(std::begin(j.houses), std::end(j.houses), kNone8);
    j.count = 0;
    switch (incident) {
        case JIKEN_JISIN:
            Jiken_Jisin_Hantei();
            break;
        case JIKEN_IKKI:
            Jiken_Ikki_Hantei();
            break;
        case JIKEN_IKKOUIKKI:
            Jiken_IkkouIkki_Hantei();
            break;
        case JIKEN_KOUZAN:
            Jiken_KouzanHakken_Hantei();
            break;
        case JIKEN_HAIKOU:
            Jiken_Haikou_Hantei();
            break;
        case JIKEN_NANBAN:
            Jiken_NanbanBoueki_Hantei();
            break;
        case JIKEN_ISYA:
            Jiken_Isya_Houmon();
            break;
        case JIKEN_KENSEI:
            Jiken_Kensei_Houmon();
            break;
        case JIKEN_TAKAGARI:
            Jiken_Takagari_Hantei();
            break;
        case JIKEN_HEIHOUSYO:
            Jiken_Heihousyo_Kougi();
            break;
        case JIKEN_SINTISIKI:
            Jiken_SinTisiki_Hantei();
            break;
        case JIKEN_TAIKOU:
            Jiken_Taikou_Hantei();
            break;
        default:
            break;
    }
    const uint8_t n = Jiken_KuniList_Make(incident, std::span<uint8_t, KUNI_MAX>(j.kuni));
    // For the regent incident the listed entries are houses, not provinces, so kuni_count is kept
    // at 0. With nothing touched, no entries are made and the show has nothing to display.
    j.kuni_count = incident == JIKEN_TAIKOU ? 0 : n;
    if (n == 0)
        return;
    // Asks for a new swordmaster pick once per decided incident, not once per frame.
    jiken_kensei.new_pick = 1;
    switch (incident) {
        case JIKEN_IKKI:
        case JIKEN_IKKOUIKKI:
            sys_joutai.news_pause = 1;
            // For each touched province there is one province entry, then three entries for each
            // attack on a castle there. The attack list ends at the first SIRO_NONE. Owner and
            // result are reset so that leftovers from an earlier show are not read.
            for (int pi = 0; pi < n; ++pi) {
                Kousin_Jiken_Tuika(j, Ikki_Entry(IKKI_ENTRY_KUNI, pi, 0));
                for (int a = 0; a < IKKI_KOUGEKI_MAX && ikki_kougeki[a].siro != SIRO_NONE; ++a) {
                    const int16_t c = ikki_kougeki[a].siro;
                    if (!Siro_Id_Valid(c) || siro_table[c].province != j.kuni[pi])
                        continue;
                    ikki_owner[a] = DAIMYOUK_NONE;
                    ikki_result[a] = kNone8;
                    for (int kind : {IKKI_ENTRY_SIRO, IKKI_ENTRY_KOUJOU, IKKI_ENTRY_KEKKA})
                        Kousin_Jiken_Tuika(j, Ikki_Entry(kind, pi, a));
                }
            }
            break;
        case JIKEN_NANBAN:
        case JIKEN_TAKAGARI:
            // The entry value is the message number passed to Jiken_Mes_Make, so these incidents
            // get message 1, and the default gets messages 1 and 2.
            Kousin_Jiken_Tuika(j, 1);
            break;
        case JIKEN_TAIKOU:
            for (int i = 0; i < n; ++i) {
                j.houses[i] = jiken_kekka.taikou[i];
                Kousin_Jiken_Tuika(j, jiken_kekka.taikou[i]);
            }
            break;
        default:
            Kousin_Jiken_Tuika(j, 1);
            Kousin_Jiken_Tuika(j, 2);
            break;
    }
}

template <uint8_t N>
uint8_t Jiken_Step() {
    // The decision runs only when Kousin_Jiken_Junbi returns true; the show below is dispatched on
    // every call.
    if (Kousin_Jiken_Junbi())
        Jiken_Kettei(N);
    switch (N) {
        case JIKEN_IKKI:
        case JIKEN_IKKOUIKKI:
            return Jiken_IkkiMes_Disp(N);
        case JIKEN_NANBAN:
        case JIKEN_TAKAGARI:
            return Jiken_Mes1_Disp(N);
        case JIKEN_TAIKOU:
            return Jiken_TaikouMes_Disp();
        default:
            return Jiken_Mes2_Disp(N);
    }
}

// ---- The uprising show's hooks ----

// The uprising's siege of the castle; a castle that changed hands is redrawn on the map.
uint8_t Ikki_Koujou(int16_t castle, int16_t general) {
    // A return of 1 means the castle fell: its map mark is reset, and the province is reloaded if
    // it is the one on screen.
    const uint8_t fell = Koujousen_Jiken_Kaisi(castle, general);
    if (fell == 1) {
        Map_SiroMark_Reset(castle);
        const int province = siro_table[castle].province;
        if (province == map_gamen.current_province)
            Map_Kuni_Load(province);
    }
    return fell;
}

// Decides, entry by entry, whether the show displays it or skips it.
uint8_t Ikki_Entry_Code(int index) {
    const int16_t e = J().list[index];
    const int a = Entry_Attack(e);
    const ikki_kougeki_rec& k = ikki_kougeki[a];
    switch (Entry_Kind(e)) {
        case IKKI_ENTRY_KUNI:
            return KOUSIN_ENTRY_MES;
        case IKKI_ENTRY_SIRO:
            return Jiken_IkkiSiroMes_Check(Incident(), k.siro) ? KOUSIN_ENTRY_MES : KOUSIN_ENTRY_TOBASU;
        case IKKI_ENTRY_KOUJOU:
            ikki_owner[a] = Siro_Id_Valid(k.siro) ? siro_table[k.siro].house : DAIMYOUK_NONE;
            // The player's siege is fought on its screen: it starts with the entry's first frame
            // and the show resumes at the outcome.
            if (Player_House(ikki_owner[a]))
                return KOUSIN_ENTRY_MES;
            // A siege that is not the player's is fought here at once, and its entry is skipped.
            ikki_result[a] = Ikki_Koujou(k.siro, k.busho);
            return KOUSIN_ENTRY_TOBASU;
        case IKKI_ENTRY_KEKKA: {
            const bool player = Player_House(ikki_owner[a]);
            if (player) {
                // The player's siege result is taken from kassen.kassen_kigen, which is then reset
                // to 0 so later battles do not read it.
                ikki_result[a] = kassen.kassen_kigen;
                kassen.kassen_kigen = 0;
            }
            Ikki_Kekka_Exec(k.siro, k.busho, ikki_result[a]);
            // The fall is told only when the castle fell, and for a plain uprising only when the
            // player owned it.
            const bool told = ikki_result[a] == 1 &&
                              ((Incident() == JIKEN_IKKI && player) || Incident() == JIKEN_IKKOUIKKI);
            return told ? KOUSIN_ENTRY_MES : KOUSIN_ENTRY_TOBASU;
        }
        default:
            return KOUSIN_ENTRY_TOBASU;
    }
}

uint8_t Ikki_Message(int index, uint8_t /*answer*/, uint8_t first) {
    const kousin_jiken_rec& j = J();
    const int16_t e = j.list[index];
    const int pi = Entry_KuniIndex(e);
    const int a = Entry_Attack(e);
    const int16_t castle = ikki_kougeki[a].siro;
    switch (Entry_Kind(e)) {
        case IKKI_ENTRY_KUNI:
            return Jiken_Disp(Jiken_Mes_Make(j.kuni[pi], Incident(), 1), first,
                              Mes_Jikan_Get(0, pi, j.kuni_count));
        case IKKI_ENTRY_SIRO:
            return Jiken_Disp(Jiken_IkkiSiroMes_Make(castle, Incident(), false), first,
                              Mes_Jikan_Get(Player_Castle(castle) ? 1 : 0, pi, j.kuni_count));
        case IKKI_ENTRY_KOUJOU:
            // The siege starts on the entry's first frame and returns 0; any later frame returns 1
            // to finish the entry.
            if (first == 1) {
                ikki_result[a] = Ikki_Koujou(castle, ikki_kougeki[a].busho);
                return 0;
            }
            return 1;
        case IKKI_ENTRY_KEKKA: {
            const bool player = Player_House(ikki_owner[a]);
            return Jiken_Disp(Jiken_IkkiSiroMes_Make(castle, Incident(), true), first,
                              Mes_Jikan_Get(player ? 1 : 0, pi, j.kuni_count));
        }
        default:
            return 1;
    }
}

// After the fall message: the player's game ends when his house was ruined by it.
void Ikki_Apply(int index, uint8_t /*answer*/) {
    const int16_t e = J().list[index];
    const int a = Entry_Attack(e);
    // Only outcome entries whose castle fell can end the game.
    if (Entry_Kind(e) != IKKI_ENTRY_KEKKA || ikki_result[a] != 1)
        return;
    if (Player_House(ikki_owner[a]) && Syuuryou_PlayerMetsubou_Check() == 1)
        kousin_sinkou.game_over = 1;
}

}  // namespace

bool Jiken_IkkiSiroMes_Check(uint8_t incident, int16_t castle) {
    // Every sect uprising names its castle; a plain uprising names one only when it is the
    // player's.
    return incident == JIKEN_IKKOUIKKI || (incident == JIKEN_IKKI && Player_Castle(castle));
}

// The id is read as a house for the regent incident, as a castle for foreign ships and falconry,
// and as a province otherwise; an invalid id returns false and formats nothing.
bool Jiken_Mes_Make(int16_t id, uint8_t incident, uint8_t number) {
    if (incident >= JIKEN_KAZU)
        return false;
    const char* tail = kTail[incident];
    if (incident == JIKEN_TAIKOU) {
        if (!Daimyouk_Id_Valid(id))
            return false;
        Kousin_Mes_Format("%s%s", Kousin_Mes_Namae(NAMAE_BUSHO, daimyouk_table[id].head).text, tail);
        return true;
    }
    if (incident == JIKEN_NANBAN || incident == JIKEN_TAKAGARI) {
        if (!Siro_Id_Valid(id))
            return false;
        Kousin_Mes_Format("%s城%s", Kousin_Mes_Namae(NAMAE_SIRO, id).text, tail);
        return true;
    }
    if (!Kuni_Id_Valid(id))
        return false;
    const kousin_mes_namae kuni = Kousin_Mes_Namae(NAMAE_KUNI, id);
    // Message 2 gives the effect for visits and study. For the other incidents it gives the
    // quake's region or the mine's castle, and any incident without a second message returns
    // false.
    if (number == 2) {
        if (const char* kouka = Kouka_Text(incident)) {
            Kousin_Mes_Format("%s国の武将の、%s", kuni.text, kouka);
            return true;
        }
        const int16_t castle = jiken_kekka.siro;
        switch (incident) {
            case JIKEN_JISIN: {
                char region[NAMAE_TEXT_LEN] = {};
                Kuni_Tihou_Name_Get(static_cast<int8_t>(id), 1, region);
                Kousin_Mes_Format("%s地方全域も、被害を受けました", region);
                return true;
            }
            case JIKEN_KOUZAN:
                if (!Siro_Id_Valid(castle))
                    return false;
                Kousin_Mes_Format("%s城で、鉱山が発見されました", Kousin_Mes_Namae(NAMAE_SIRO, castle).text);
                return true;
            case JIKEN_HAIKOU:
                if (!Siro_Id_Valid(castle))
                    return false;
                Kousin_Mes_Format("%s城の鉱山が廃鉱になりました", Kousin_Mes_Namae(NAMAE_SIRO, castle).text);
                return true;
            default:
                return false;
        }
    }
    switch (incident) {
        case JIKEN_ISYA:
            Kousin_Mes_Format("%s%s国%s", kIsyaOpening, kuni.text, tail);
            break;
        case JIKEN_HEIHOUSYO:
            Kousin_Mes_Format("%s%s国%s", kHeihouOpening, kuni.text, tail);
            break;
        case JIKEN_KENSEI:
            // Because new_pick is cleared after the draw, every frame of one incident's show names
            // the same swordmaster.
            if (jiken_kensei.new_pick == 1) {
                // 1570 gives band 0, 1575 gives 3 and 1600 gives 6; the modulo keeps the index
                // inside the table.
                jiken_kensei.group = sys.year <= 1570 ? 0 : sys.year <= 1590 ? 3 : 6;
                jiken_kensei.pick = static_cast<uint8_t>(plat::rand_next() % 3);
                jiken_kensei.new_pick = 0;
            }
            Kousin_Mes_Format("%s%sが%s国%s", kKenseiOpening,
                              jiken_kensei_name[(jiken_kensei.group + jiken_kensei.pick) % JIKEN_KENSEI_KAZU],
                              kuni.text, tail);
            break;
        default:
            Kousin_Mes_Format("%s国%s", kuni.text, tail);
            break;
    }
    return true;
}

bool Jiken_IkkiSiroMes_Make(int16_t castle, uint8_t incident, bool fallen) {
    if (!Siro_Id_Valid(castle))
        return false;
    const kousin_mes_namae name = Kousin_Mes_Namae(NAMAE_SIRO, castle);
    const bool sect = incident == JIKEN_IKKOUIKKI;
    // fallen selects the capture text; otherwise the outbreak text is used.
    if (fallen)
        Kousin_Mes_Format(sect ? "%s城が一向一揆に占領されました" : "%s城が一揆の手に落ちました", name.text);
    else
        Kousin_Mes_Format(sect ? "%s城で一向一揆が起きました" : "%s城で一揆が起きました", name.text);
    return true;
}

uint8_t Jiken_Mes1_Disp(uint8_t incident) {
    kousin_show s = Jiken_Show_Base(incident);
    s.highlight = [](int) { Saisyo_Kuni_Highlight(); };
    s.message = [](int, uint8_t, uint8_t first) {
        // Messages for foreign ships and falconry name the castle in jiken_kekka.siro rather than
        // a province.
        return Jiken_Disp(Jiken_Mes_Make(jiken_kekka.siro, Incident(), 1), first,
                          Mes_Jikan_Get(0, 0, J().kuni_count));
    };
    return Kousin_Jiken_Show(J(), s);
}

uint8_t Jiken_Mes2_Disp(uint8_t incident) {
    kousin_show s = Jiken_Show_Base(incident);
    s.entry = [](int index) -> uint8_t {
        // Any entry other than 2 is the first message, which is always shown.
        if (J().list[index] != 2)
            return KOUSIN_ENTRY_MES;
        // The second message: the earthquake's region when it spread, the mine's castle when it
        // is the player's; the visits always tell their effect.
        switch (Incident()) {
            case JIKEN_JISIN:
                // A quake's regional message appears only when more than one province was touched.
                return J().kuni_count > 1 ? KOUSIN_ENTRY_MES : KOUSIN_ENTRY_TOBASU;
            case JIKEN_KOUZAN:
            case JIKEN_HAIKOU:
                return Player_Castle(jiken_kekka.siro) ? KOUSIN_ENTRY_MES : KOUSIN_ENTRY_TOBASU;
            default:
                return KOUSIN_ENTRY_MES;
        }
    };
    s.highlight = [](int index) {
        if (Incident() == JIKEN_JISIN && J().list[index] == 2)
            Jisin_Highlight();
        else
            Saisyo_Kuni_Highlight();
    };
    s.message = [](int index, uint8_t, uint8_t first) {
        const kousin_jiken_rec& j = J();
        return Jiken_Disp(Jiken_Mes_Make(j.kuni[0], Incident(), static_cast<uint8_t>(j.list[index])), first,
                          Mes_Jikan_Get(0, 0, j.kuni_count));
    };
    return Kousin_Jiken_Show(J(), s);
}

uint8_t Jiken_TaikouMes_Disp() {
    kousin_show s = Jiken_Show_Base(JIKEN_TAIKOU);
    s.province = [](int index) -> int {
        const int16_t house = J().list[index];
        // -1 is returned when the house or its head is invalid; otherwise the province shown is
        // that of the head's present castle.
        if (!Daimyouk_Id_Valid(house) || !Busho_Id_Valid(daimyouk_table[house].head))
            return -1;
        return Siro_Kuni_Get(Busyo_Genzaiti_Get(daimyouk_table[house].head));
    };
    s.message = [](int index, uint8_t, uint8_t first) {
        const kousin_jiken_rec& j = J();
        return Jiken_Disp(Jiken_Mes_Make(j.list[index], JIKEN_TAIKOU, 1), first,
                          static_cast<uint16_t>(Mes_Jikan_Get(3, index, j.count) + 2000));
    };
    return Kousin_Jiken_Show(J(), s);
}

uint8_t Jiken_IkkiMes_Disp(uint8_t incident) {
    kousin_show s = Jiken_Show_Base(incident);
    // Uprisings are the only incidents that use all four hooks: entry codes, the progressive
    // highlight, messages and the game-over check.
    s.entry = Ikki_Entry_Code;
    s.highlight = Ikki_Highlight;
    s.message = Ikki_Message;
    s.apply = Ikki_Apply;
    return Kousin_Jiken_Show(J(), s);
}

uint8_t Kousin_Jiken_Main() {
    // One step per incident, in JIKEN_ order, handed to the shared driver.
    static constexpr kousin_sub_step kSteps[JIKEN_KAZU] = {
        Jiken_Step<0>, Jiken_Step<1>, Jiken_Step<2>, Jiken_Step<3>, Jiken_Step<4>,  Jiken_Step<5>,
        Jiken_Step<6>, Jiken_Step<7>, Jiken_Step<8>, Jiken_Step<9>, Jiken_Step<10>, Jiken_Step<11>,
    };
    kousin_jiken_rec& j = J();
    const uint8_t done = Kousin_Jiken_Main(j, kSteps);
    // Unless the game ended during the show, the driver's result is returned unchanged.
    if (kousin_sinkou.game_over != 1)
        return done;
    // The player's last castle fell to an uprising: the step stops and starts over next time.
    sys_joutai.sub_state = SUB_EVENT_GAZOU_OWARI;
    // The highlight and event province are cleared, and sub_step and result are reset before
    // returning 0.
    map_gamen.highlight_count = 0;
    map_gamen.event_province = kNone8;
    j.sub_step = 0;
    j.result = 1;
    return 0;
}
