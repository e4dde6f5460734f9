// Masterless generals seeking service: the candidates, where each turns, who hires him, and the
// player's offer with its announcement and the general's profile.
#include "update/rounin_sikan.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "flow/mes_button.h"
#include "flow/mes_youkyuu.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ui/mes_window.h"
#include "update/kousin_busyo.h"

namespace {

// Marks no house in a candidate's one-byte house field; Rounin_Sikan_Exec turns it back into
// DAIMYOUK_NONE before using it as a house id.
constexpr uint8_t kNone8 = 255;
constexpr uint8_t kLoyaltyMax = 255;
constexpr uint8_t kTyuuseiKijun = 120;  // the loyalty a computer house's hire is brought to
// rand % 26 gives 0 to 25, so a raised loyalty ceiling lands between 120 and 145.
constexpr int kTyuuseiHaba = 26;
// A stipend above this is cut to 10,000 less 0 to 5 thousands, that is 5,000 to 10,000.
constexpr int32_t kHourokuJougen = 10'000;
constexpr int32_t kHourokuTani = 1'000;
constexpr int kMatiKihon = 12;  // turns a turned-away general (or clan) waits: 12 to 24
// 12 + rand % 13 gives a wait of 12 to 24 turns.
constexpr int kMatiHaba = 13;
constexpr int kKanyuuHaba = 21;  // the loyalty a joining general may gain

// The offer's stages.
constexpr uint8_t kKoukoku = 1;  // the announcement
constexpr uint8_t kProfile = 2;  // the general's profile with Yes and No

// The offer's state, shared by every show callback below and reset once per run: the answer,
// stage, click time, province, whether the announcement was already passed and whether the general
// gave up.
rounin_sikan_rec& sikan = busyo_kousin.sikan;

// A house of DAIMYOUK_NONE never counts as castle-less, even where the list holds that value.
bool Siro_Nasi(int8_t house) {
    const uint8_t* list = kousin_sinkou.siro_nasi_list;
    return std::find(list, list + kKousinHouseCount, static_cast<uint8_t>(house)) !=
               list + kKousinHouseCount &&
           house != DAIMYOUK_NONE;
}

// An id that names no house counts as extinct, so ties to out-of-range houses are dropped too.
bool Extinct(int8_t house) {
    return !Daimyouk_Id_Valid(house) || daimyouk_table[house].extinct != 0;
}

bool Group_Gone(int16_t group) {
    return !Bushog_Id_Valid(group) || bushog_table[group].free != 0;
}

// The first free attached slot of the general, -1 none.
int Aki_Yoriki(int16_t master) {
    const int16_t* slots = busho_table[master].attached;
    for (int i = 0; i < BUSHO_ATTACHED_MAX; ++i) {
        if (slots[i] == BUSHO_NONE)
            return i;
    }
    return -1;
}

// He takes the master's first free slot; false when there is none.
bool Yoriki_Tuku(int16_t general, int16_t master) {
    // Aki_Yoriki finds the first free slot; on failure the general's attached_to is cleared, so he
    // never points at a master who does not list him.
    const int slot = Aki_Yoriki(master);
    if (slot < 0) {
        busho_table[general].attached_to = BUSHO_NONE;
        return false;
    }
    busho_table[master].attached[slot] = general;
    busho_table[general].attached_to = master;
    return true;
}

// Stationed where the other is stationed, or not at all.
void Tyuuton_Onaji(busho& b, const busho& like) {
    // Only stationed == 1 counts; any other value leaves him unstationed.
    if (like.stationed == 1) {
        b.stationed_castle = like.stationed_castle;
        b.stationed = 1;
    } else {
        b.stationed_castle = SIRO_NONE;
        b.stationed = 0;
    }
}

void Tyuuton_Nasi(busho& b) {
    b.stationed_castle = SIRO_NONE;
    b.stationed = 0;
}

// Taken into play: no castle of his own, present, not of a ruling line.
void Syutujin(busho& b, int8_t house, int16_t serving_castle) {
    b.house = house;
    b.mibun = MIBUN_SAMURAI;
    b.residence = SIRO_NONE;
    b.serving_castle = serving_castle;
    b.absent = 0;
    // The army_leader mark is cleared here; a caller that keeps it must save it first and restore
    // it afterwards.
    b.army_leader = 0;
}

// An invalid house gives SIRO_NONE, so a hire into no house gets no serving castle.
int16_t Honjou(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].main_castle : SIRO_NONE;
}

// Whether the general is listed among the house's heirs; his rank on return depends on it.
bool Yotugi(int8_t house, int16_t general) {
    if (!Daimyouk_Id_Valid(house))
        return false;
    const int16_t* heirs = daimyouk_table[house].heirs;
    return std::find(heirs, heirs + DAIMYOUK_YOTUGI_MAX, general) != heirs + DAIMYOUK_YOTUGI_MAX;
}

// The clan serves the house from now on, without castles.
void Group_Fukkatu(int16_t group, int8_t house) {
    bushog& k = bushog_table[group];
    k.state = BUSHOG_INSIDE;
    k.house = house;
    BushogSlot_Doumei_Clear(group);
    const uint8_t slot = BushogSlot_Get(group, house);
    // When the clan has no slot for the house, BushogSlot_Get gives a value at or above the max
    // and no relation is recorded.
    if (slot < BUSHOG_HOUSE_SLOT_MAX)
        k.house_slots[slot].kind = BUSHOG_KANKEI_SERVED;
}

int8_t Genzaiti_Kuni(int16_t general) {
    const int16_t castle = Busyo_Genzaiti_Get(general);
    return Siro_Id_Valid(castle) ? Siro_Kuni_Get(castle) : KUNI_NONE;
}

// The province where the player house's head now stands; KUNI_NONE without a valid player house or
// head. It is the province the offer is shown in.
int8_t Player_Kuni() {
    const int8_t house = sys_joutai.player_house;
    return Daimyouk_Id_Valid(house) && Busho_Id_Valid(daimyouk_table[house].head)
               ? Genzaiti_Kuni(daimyouk_table[house].head)
               : KUNI_NONE;
}

// ---- The show ----

sikan_kouho_rec& Entry_Rec(int index) {
    // The event list holds indices into sikan_kouho; clamping to 0..BUSHO_MAX-1 keeps a stray
    // value inside the table.
    return sikan_kouho[std::clamp<int>(busyo_jiken.list[index], 0, BUSHO_MAX - 1)];
}

// Decides how each candidate is handled: TOBASU settles him out of sight, MES shows a message
// only, TOU asks the player.
uint8_t Sikan_Entry(int index) {
    sikan_kouho_rec& e = Entry_Rec(index);
    // Cleared for each candidate so an earlier general's giving up is not shown with this one.
    sikan.gives_up = 0;
    Rounin_Sikansaki_Kettei(e);
    // Skipped when no house was found or Rounin_Sikansaki_Kettei already placed him.
    if (e.welcome != 1 && (e.house == kNone8 || e.placed == 1))
        return KOUSIN_ENTRY_TOBASU;
    sikan_mes_bunmyaku = SIKAN_KOUHO_AKI;
    const int8_t house = static_cast<int8_t>(e.house);
    // The player check needs a valid player house, so an invalid player_house never matches a
    // candidate's house.
    const bool player = Daimyouk_Id_Valid(sys_joutai.player_house) && house == sys_joutai.player_house;
    // A welcome tie joins without a question: silently for a computer house, with a joining
    // message for the player.
    if (e.welcome == 1) {
        if (!player) {
            Rounin_Sikan_Exec(e, MES_KOTAE_HAI);
            return KOUSIN_ENTRY_TOBASU;
        }
        sikan.kuni = Player_Kuni();
        sikan_mes_bunmyaku = e;
        sikan.answer = MES_KOTAE_HAI;
        return KOUSIN_ENTRY_MES;
    }
    if (player) {
        sikan.answer = MES_KOTAE_NASI;
        sikan.opened_ms = plat::ms_now();
        // The announcement is shown only for the first player offer of the run; announced stays
        // set until the run's state is reset.
        sikan.stage = sikan.announced == 1 ? kProfile : kKoukoku;
        sys_joutai.news_pause = 0;
        sikan.kuni = Player_Kuni();
        mes_format_flag = 1;
        return KOUSIN_ENTRY_TOU;
    }
    // A computer house that hires first adjusts loyalty and stipend to its terms.
    if (Daimyouk_Touyou_Hantei(house, e.general)) {
        Busyo_Tyuusei_Houroku_Tyousei(e.general);
        Rounin_Sikan_Exec(e, MES_KOTAE_HAI);
        return KOUSIN_ENTRY_TOBASU;
    }
    if (e.kind == SIKAN_ZAIKOKU && !Rounin_Tagoku_Idou(house, e.general)) {
        // The player hears of it whichever house turned him away.
        sikan.answer = MES_KOTAE_IIE;
        sikan.gives_up = 1;
        return KOUSIN_ENTRY_MES;
    }
    // A refused general of the clan kind has his clan's refusal recorded; a refused general of the
    // province kind who moved on is left as he is.
    Rounin_Sikan_Exec(e, MES_KOTAE_IIE);
    return KOUSIN_ENTRY_TOBASU;
}

void Sikan_Question(int index) {
    const int16_t g = Entry_Rec(index).general;
    // The announcement shows the service request; the profile shows the general's details under a
    // title asking whether to hire him.
    if (sikan.stage == kKoukoku) {
        Mes_Youkyuu_Disp(YOUKYUU_SIKAN, g, 0);
        return;
    }
    Mes_Youkyuu_Disp(YOUKYUU_RONIN, g, 0);
    Mes_Title_Out("登用しますか？", MES_COLOUR_SIRO, MES_TITLE_Y, 1);
}

// The announcement passes at the player's click (not in its first moments); then the profile's
// Yes or No.
uint8_t Sikan_Answered(int index) {
    const sikan_kouho_rec& e = Entry_Rec(index);
    if (sikan.stage == kKoukoku) {
        // Clicks in the first SIKAN_KOUKOKU_MS are dropped by clearing news_pause, so a click from
        // earlier does not pass the announcement.
        if (plat::ms_now() - sikan.opened_ms < SIKAN_KOUKOKU_MS) {
            sys_joutai.news_pause = 0;
            return MES_KOTAE_NASI;
        }
        // After that window a click moves to the profile; the answer is cleared so the same click
        // is not read as Yes or No.
        if (sys_joutai.news_pause == 1) {
            sikan.stage = kProfile;
            sikan.announced = 1;
            mes_joutai.answer = MES_KOTAE_NASI;
            mes_format_flag = 1;
        }
        return MES_KOTAE_NASI;
    }
    // Until a button is chosen the question stays open with no answer.
    if (!Mes_YesNoButton_Draw())
        return MES_KOTAE_NASI;
    sikan.answer = mes_joutai.answer;
    // A province-kind general the player refuses moves to another province now, before the outcome
    // is applied; giving up is kept for the message.
    if (e.kind == SIKAN_ZAIKOKU && sikan.answer == MES_KOTAE_IIE &&
        !Rounin_Tagoku_Idou(sys_joutai.player_house, e.general))
        sikan.gives_up = 1;
    return sikan.answer;
}

// The answer passed in is ignored; sikan.answer also covers the answers set in Sikan_Entry without
// a question.
uint8_t Sikan_Mes(int index, uint8_t /*answer*/, uint8_t first) {
    return Busyo_Mes_Disp(BUSYO_MES_SIKAN, sikan.answer, first, Entry_Rec(index).general, sikan.gives_up, "");
}

void Sikan_Apply(int index, uint8_t /*answer*/) {
    Rounin_Sikan_Exec(Entry_Rec(index), sikan.answer);
}

}  // namespace

// Kousin_Jiken_Junbi is true when the step starts: the list and offer state are reset, stale ties
// dropped before candidates are drawn (so none turns to an extinct house or gone clan), and each
// candidate index becomes an event.
uint8_t Kousin_Busyo_Sikan_Run() {
    kousin_jiken_rec& j = busyo_jiken;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        std::fill(std::begin(sikan_kouho), std::end(sikan_kouho), SIKAN_KOUHO_AKI);
        sikan = rounin_sikan_rec{};
        sikan_mes_bunmyaku = SIKAN_KOUHO_AKI;
        Rounin_Kankei_Seiri();
        const int16_t n = Rounin_SikanKouho_Make(sikan_kouho);
        for (int16_t i = 0; i < n; ++i)
            Kousin_Jiken_Tuika(j, i);
    }
    kousin_show s;
    s.prompt = KOUSIN_PROMPT_YESNO;
    s.entry = Sikan_Entry;
    s.province = [](int) { return int{sikan.kuni}; };
    s.question = Sikan_Question;
    s.answered = Sikan_Answered;
    s.message = Sikan_Mes;
    s.apply = Sikan_Apply;
    return Kousin_Jiken_Show(j, s);
}

// ---- The rules ----

void Rounin_Kankei_Seiri() {
    // Covers records 0 through SIKAN_SAIGO inclusive, the same range Rounin_SikanKouho_Make reads.
    for (int16_t g = 0; g <= SIKAN_SAIGO; ++g) {
        busho& b = busho_table[g];
        if (b.allegiance_house != DAIMYOUK_NONE && Extinct(b.allegiance_house))
            b.allegiance_house = DAIMYOUK_NONE;
        if (b.allegiance_group != BUSHOG_NONE && Group_Gone(b.allegiance_group))
            b.allegiance_group = BUSHOG_NONE;
        if (b.related_general != BUSHO_NONE &&
            (!Busho_Id_Valid(b.related_general) || busho_table[b.related_general].dead != 0))
            b.related_general = BUSHO_NONE;
    }
}

int16_t Rounin_SikanKouho_Make(sikan_kouho_rec* list) {
    if (list == nullptr)
        return 0;
    int16_t n = 0;
    for (int16_t g = 0; g <= SIKAN_SAIGO; ++g) {
        busho& b = busho_table[g];
        // A candidate must be inactive, healthy, already appeared, absent and alive.
        if (Busyo_IsKatudou(g) == 1 || b.illness != 0 || b.appeared != 1 || b.absent != 1 || b.dead != 0)
            continue;
        // A general pledged to a clan waits on the clan's counter, which a refusal sets; others
        // wait on their own counter, which a move sets.
        if (b.allegiance_group != BUSHOG_NONE) {
            if (!Bushog_Id_Valid(b.allegiance_group) || bushog_table[b.allegiance_group].wait_count2 != 0)
                continue;
        } else if (b.wait_count != 0) {
            continue;
        }
        // 25 of the 100 values pass, a one-in-four chance a turn.
        if (plat::rand_next() % 100 >= SIKAN_KAKURITU)
            continue;
        sikan_kouho_rec e = SIKAN_KOUHO_AKI;
        e.general = g;
        // The kind follows the first tie found: special class, house of origin, clan, kinsman,
        // province; a general with none is skipped.
        if (b.fixed_class >= 0) {
            // Generals of a special kind serve the temple sect alone.
            if (Extinct(DAIMYOUK_JISYA)) {
                b.dead = 1;
                continue;
            }
            if (Siro_Nasi(DAIMYOUK_JISYA))
                continue;
            b.allegiance_house = DAIMYOUK_JISYA;
            e.kind = SIKAN_SYUSSIN_DAIMYOUK;
        } else if (Daimyouk_Id_Valid(b.allegiance_house)) {
            const int8_t h = b.allegiance_house;
            if (Bushog_Id_Valid(b.allegiance_group)) {
                const bushog& k = bushog_table[b.allegiance_group];
                // A clan of origin now active in another house keeps him out this turn.
                if (k.state != BUSHOG_UNUSED && k.state != BUSHOG_HOUSE && k.house != h)
                    continue;
            }
            if (Siro_Nasi(h))
                continue;
            e.kind = SIKAN_SYUSSIN_DAIMYOUK;
        } else if (b.allegiance_group != BUSHOG_NONE) {
            e.kind = SIKAN_SYUSSIN_GROUP;
        } else if (b.related_general != BUSHO_NONE) {
            e.kind = SIKAN_KETUEN;
        } else if (Kuni_Id_Valid(b.stay_province)) {
            e.kind = SIKAN_ZAIKOKU;
        } else {
            continue;
        }
        // Only the house-of-origin kind is a welcome tie and is taken in without a test.
        if (e.kind == SIKAN_SYUSSIN_DAIMYOUK)
            e.welcome = 1;
        list[n++] = e;
    }
    // The entry after the last is cleared when there is room, ending the list.
    if (n < BUSHO_MAX)
        list[n] = SIKAN_KOUHO_AKI;
    return n;
}

namespace {

// Kind 2: the kinsman's house takes him in, or a masterless kinsman keeps him at his side.
void Ketuen_Kettei(sikan_kouho_rec& e) {
    busho& b = busho_table[e.general];
    const int16_t k = b.related_general;
    if (!Busho_Id_Valid(k))
        return;
    const busho& kin = busho_table[k];
    // Only a kinsman of the ranks head, karou or syukusyou helps; otherwise nothing is settled and
    // the entry is skipped.
    if (kin.mibun != MIBUN_TOUSYU && kin.mibun != MIBUN_KAROU && kin.mibun != MIBUN_SYUKUSYOU)
        return;
    if (kin.house != DAIMYOUK_NONE) {
        e.house = static_cast<uint8_t>(kin.house);
        e.welcome = 1;
        // A clan-kind candidate falling back here becomes kinsman kind, so Rounin_Sikan_Exec
        // follows the kinsman path.
        if (e.kind == SIKAN_SYUSSIN_GROUP)
            e.kind = SIKAN_KETUEN;
        return;
    }
    // A masterless kinsman keeps him directly: he joins the kinsman's clan, serves at his
    // residence, is stationed like him and is marked placed so the show skips him.
    Syutujin(b, DAIMYOUK_NONE, kin.residence);
    b.group = kin.group;
    Tyuuton_Onaji(b, kin);
    // Checking first keeps his attached_to as it was when the kinsman has no free slot.
    if (Aki_Yoriki(k) >= 0)
        Yoriki_Tuku(e.general, k);
    e.placed = 1;
}

// Kind 3: a castle of his province; its house is asked, or an ownerless castle takes him in.
void Zaikoku_Kettei(sikan_kouho_rec& e) {
    // A house owning the drawn castle is asked unless extinct; an ownerless castle takes him in at
    // once, through its clan when it has one.
    const int16_t c = Kuni_RouninSiro_Sentaku(e.general);
    if (!Siro_Id_Valid(c))
        return;
    const siro& s = siro_table[c];
    if (s.house != DAIMYOUK_NONE) {
        if (!Extinct(s.house))
            e.house = static_cast<uint8_t>(s.house);
        return;
    }
    busho& b = busho_table[e.general];
    if (s.group == BUSHOG_NONE) {
        b.group = BUSHOG_NONE;
        b.serving_castle = c;
    } else if (Group_Gone(s.group)) {
        return;
    } else {
        b.group = s.group;
        b.serving_castle = bushog_table[s.group].main_castle;
    }
    b.residence = SIRO_NONE;
    b.house = DAIMYOUK_NONE;
    b.mibun = MIBUN_SAMURAI;
    b.absent = 0;
    b.army_leader = 0;
    e.placed = 1;
}

}  // namespace

void Rounin_Sikansaki_Kettei(sikan_kouho_rec& e) {
    if (!Busho_Id_Valid(e.general))
        return;
    switch (e.kind) {
        case SIKAN_SYUSSIN_DAIMYOUK:
            e.house = static_cast<uint8_t>(busho_table[e.general].allegiance_house);
            break;
        case SIKAN_SYUSSIN_GROUP:
            // A clan route that settles nothing falls back on the kinsman.
            if (!Rounin_SyussinGroup_Kettei(e))
                Ketuen_Kettei(e);
            break;
        case SIKAN_KETUEN:
            Ketuen_Kettei(e);
            break;
        case SIKAN_ZAIKOKU:
            Zaikoku_Kettei(e);
            break;
        default:
            break;
    }
}

bool Rounin_SyussinGroup_Kettei(sikan_kouho_rec& e) {
    busho& b = busho_table[e.general];
    const int16_t group = b.allegiance_group;
    if (!Bushog_Id_Valid(group))
        return false;
    const bushog& k = bushog_table[group];
    const int16_t leader = k.leader;
    switch (k.state) {
        // A dormant clan counts only for its own leader, and only while it is not waiting after a
        // refusal.
        case BUSHOG_UNUSED: {
            if (leader != e.general || k.wait_count2 != 0)
                return false;
            // When Slot_Siyou_Check on the clan's slots reports 1, the strongest acceptable house
            // is chosen; otherwise the house owning a castle of his province.
            if (Slot_Siyou_Check(k.house_slots, DAIMYOUK_NONE) == 1) {
                e.house = BushoG_SikanDaimyouk_Sentaku(group);
                return e.house != kNone8;
            }
            const int16_t c = Kuni_RouninSiro_Sentaku(e.general);
            if (Siro_Id_Valid(c) && siro_table[c].house != DAIMYOUK_NONE) {
                e.house = static_cast<uint8_t>(siro_table[c].house);
                return true;
            }
            return false;
        }
        case BUSHOG_HOUSE:
            // A clan that is itself a house gives false, so the kinsman is tried.
            return false;
        case BUSHOG_LORD:
            // The lord clan takes him only when its leader's last attached slot is free; otherwise
            // true with no house, and the entry is skipped.
            if (Busho_Id_Valid(leader) &&
                busho_table[leader].attached[BUSHO_ATTACHED_MAX - 1] == BUSHO_NONE &&
                busho_table[leader].house != DAIMYOUK_NONE) {
                e.house = static_cast<uint8_t>(busho_table[leader].house);
                e.welcome = 1;
            }
            return true;
        case BUSHOG_TOZAMA:
            if (Busho_Id_Valid(leader) && busho_table[leader].house != DAIMYOUK_NONE) {
                e.house = static_cast<uint8_t>(busho_table[leader].house);
                e.welcome = 1;
            }
            return true;
        // A local clan takes him at once under its leader, at the leader's residence.
        case BUSHOG_GOUZOKU: {
            if (!Busho_Id_Valid(leader))
                return true;
            const busho& l = busho_table[leader];
            Syutujin(b, DAIMYOUK_NONE, l.residence);
            b.group = group;
            Tyuuton_Onaji(b, l);
            Yoriki_Tuku(e.general, leader);
            e.placed = 1;
            return true;
        }
        default:
            return true;
    }
}

// Houses whose slot value the clan set to 0 by a refusal are passed over; houses without a slot
// stay eligible.
uint8_t BushoG_SikanDaimyouk_Sentaku(int16_t group) {
    if (!Bushog_Check(group, "BushoG_SikanDaimyouk_Sentaku"))
        return kNone8;
    const bushog& k = bushog_table[group];
    uint8_t best = kNone8;
    uint32_t best_value = 0;
    for (int8_t h = 0; h < DAIMYOUK_MAX; ++h) {
        if (Extinct(h) || Siro_Nasi(h))
            continue;
        const uint8_t slot = Slot_Kensaku(k.house_slots, h);
        if (slot < BUSHOG_HOUSE_SLOT_MAX && k.house_slots[slot].value1 == 0)
            continue;
        // The greatest value, the earliest house on a tie.
        const uint32_t value = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, h);
        // Strict > keeps the earliest on a tie: values 500, 800, 800 give the second house.
        if (best == kNone8 || value > best_value) {
            best = static_cast<uint8_t>(h);
            best_value = value;
        }
    }
    return best;
}

int16_t Kuni_RouninSiro_Sentaku(int16_t general) {
    if (!Busho_Id_Valid(general))
        return SIRO_NONE;
    const int8_t p = busho_table[general].stay_province;
    if (!Kuni_Id_Valid(p))
        return SIRO_NONE;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(p, &first, &end);
    // The province's range is clamped to the castle table.
    first = std::max<int16_t>(first, 0);
    end = std::min<int16_t>(end, SIRO_MAX);
    const auto weight = [](const siro& s) {
        if (s.house != DAIMYOUK_NONE)
            return 3;
        if (Bushog_Id_Valid(s.group) && bushog_table[s.group].state == BUSHOG_GOUZOKU)
            return 2;
        return 1;
    };
    int total = 0;
    for (int16_t c = first; c < end; ++c)
        total += weight(siro_table[c]);
    // A province without castles offers none, and nothing is drawn.
    if (total <= 0)
        return SIRO_NONE;
    // Example: a house-owned castle (3), a local clan's (2) and an empty one (1) make a total of
    // 6; d = rand % 6 picks the first for 0 to 2, the second for 3 or 4, the third for 5.
    int d = plat::rand_next() % total;
    for (int16_t c = first; c < end; ++c) {
        d -= weight(siro_table[c]);
        if (d < 0)
            return c;
    }
    return SIRO_NONE;
}

bool Daimyouk_Touyou_Hantei(int8_t house, int16_t general) {
    if (!Daimyouk_Id_Valid(house) || !Busho_Id_Valid(general))
        return false;
    int64_t n_castles = 0;
    for (const siro& s : siro_table) {
        if (s.house == house)
            ++n_castles;
    }
    int64_t g_count = 0;
    int64_t total = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house != house)
            continue;
        ++g_count;
        total += Busyo_NouryokuGoukei_Get(g);
    }
    // Too few generals for the castles means a sure hire: with 10 castles, under 6 generals. This
    // also keeps g_count at least 1 for the division below.
    if (g_count < n_castles / 2 + 1)
        return true;
    const double average = static_cast<double>(total) / static_cast<double>(g_count);
    const double d = Busyo_NouryokuGoukei_Get(general);
    // With at least as many generals as castles he need only beat the average; otherwise he must
    // beat it 80 times over.
    if (g_count >= n_castles ? d > average : d > TOUYOU_HEIKIN_BAIRITU * average)
        return true;
    const int16_t clan = busho_table[general].allegiance_group;
    if (clan == BUSHOG_NONE)
        return false;
    // The general himself counts among his clan's living members here.
    uint16_t best = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.dead == 0 && b.allegiance_group == clan)
            best = std::max(best, Busyo_NouryokuGoukei_Get(g));
    }
    return best > average;
}

bool Rounin_Tagoku_Idou(int8_t house, int16_t general) {
    if (!Busho_Check(general, "Rounin_Tagoku_Idou"))
        return false;
    int p = plat::rand_next() % KUNI_MAX;
    // One redraw is allowed when the draw falls in a province the house dominates; a second such
    // draw ends his samurai life.
    if (kuni_table[p].dominant_house == house) {
        p = plat::rand_next() % KUNI_MAX;
        if (kuni_table[p].dominant_house == house) {
            busho_table[general].dead = 1;
            return false;
        }
    }
    busho& b = busho_table[general];
    b.stay_province = static_cast<int8_t>(p);
    b.wait_count = static_cast<uint8_t>(kMatiKihon + plat::rand_next() % kMatiHaba);
    return true;
}

void Busyo_Tyuusei_Houroku_Tyousei(int16_t general) {
    if (!Busho_Check(general, "Busyo_Tyuusei_Houroku_Tyousei"))
        return;
    busho& b = busho_table[general];
    // Only loyalty under 120 is raised. Example: loyalty 30, ceiling 100, d 10: the ceiling
    // becomes 130 and loyalty min(150, 130) = 130.
    if (b.loyalty < kTyuuseiKijun) {
        const int d = plat::rand_next() % kTyuuseiHaba;
        if (b.loyalty_ceiling < kTyuuseiKijun)
            b.loyalty_ceiling = static_cast<uint8_t>(kTyuuseiKijun + d);
        b.loyalty = static_cast<uint8_t>(std::min(b.loyalty + kTyuuseiKijun, int{b.loyalty_ceiling}));
    }
    if (b.stipend > kHourokuJougen)
        b.stipend = kHourokuJougen - kHourokuTani * (plat::rand_next() % 6);
}

void Rounin_Sikan_Exec(const sikan_kouho_rec& e, uint8_t answer) {
    if (!Busho_Check(e.general, "Rounin_Sikan_Exec"))
        return;
    const int16_t g = e.general;
    busho& b = busho_table[g];
    const int8_t house = e.house == kNone8 ? DAIMYOUK_NONE : static_cast<int8_t>(e.house);
    switch (e.kind) {
        case SIKAN_SYUSSIN_DAIMYOUK: {
            if (!Daimyouk_Id_Valid(house))
                break;
            // His line's mark stays: he comes back to his own house.
            const uint8_t line = b.army_leader;
            // Syutujin clears the mark, so it is saved before and restored after.
            Syutujin(b, house, Honjou(house));
            b.army_leader = line;
            Tyuuton_Nasi(b);
            b.mibun = Yotugi(house, g) ? MIBUN_YOTUGI : MIBUN_SAMURAI;
            const int16_t k = b.allegiance_group;
            if (!Bushog_Id_Valid(k))
                break;
            b.group = k;
            bushog& clan = bushog_table[k];
            // A dormant clan, or one that is a house, is revived under the house without a castle,
            // with him as leader; a lord or outside clan makes him serve its main castle.
            if (clan.state == BUSHOG_UNUSED || clan.state == BUSHOG_HOUSE) {
                Group_Fukkatu(k, house);
                clan.main_castle = SIRO_NONE;
                clan.leader = g;
            } else if (clan.state == BUSHOG_LORD || clan.state == BUSHOG_TOZAMA) {
                b.serving_castle = clan.main_castle;
            }
            break;
        }
        case SIKAN_SYUSSIN_GROUP:
            // A computer house's refusal comes here as IIE and records the clan's refusal, like
            // the player's No.
            if (answer == MES_KOTAE_HAI)
                Rounin_GroupSikan_Exec(g, b.allegiance_group, house);
            else if (answer == MES_KOTAE_IIE)
                BushoG_SikanKyohi_Set(house, b.allegiance_group);
            break;
        case SIKAN_KETUEN: {
            const int16_t k = b.related_general;
            if (!Busho_Id_Valid(k))
                break;
            const busho& kin = busho_table[k];
            // He joins whatever house the kinsman serves, possibly none, and is stationed like him
            // only when attached to him.
            Syutujin(b, kin.house, kin.residence);
            b.group = kin.group;
            Tyuuton_Nasi(b);
            if (Yoriki_Tuku(g, k))
                Tyuuton_Onaji(b, kin);
            break;
        }
        case SIKAN_ZAIKOKU:
            if (answer == MES_KOTAE_HAI && Daimyouk_Id_Valid(house)) {
                Syutujin(b, house, Honjou(house));
                Tyuuton_Nasi(b);
            }
            break;
        default:
            break;
    }
    // Those left without a house get no loyalty gain.
    if (b.house == DAIMYOUK_NONE)
        return;
    const int d = plat::rand_next() % kKanyuuHaba;
    // Only when below the ceiling: the ceiling rises by 0 to 20, capped at 255, and loyalty is set
    // to it.
    if (b.loyalty < b.loyalty_ceiling) {
        b.loyalty_ceiling = static_cast<uint8_t>(std::min(b.loyalty_ceiling + d, int{kLoyaltyMax}));
        b.loyalty = b.loyalty_ceiling;
    }
}

void Rounin_GroupSikan_Exec(int16_t general, int16_t group, int8_t house) {
    if (!Busho_Check(general, "Rounin_GroupSikan_Exec") || !Bushog_Check(group, "Rounin_GroupSikan_Exec"))
        return;
    busho& b = busho_table[general];
    bushog& k = bushog_table[group];
    switch (k.state) {
        // A dormant clan is revived under the house unless it is extinct; the general serves its
        // main castle.
        case BUSHOG_UNUSED:
            if (Extinct(house))
                return;
            Group_Fukkatu(group, house);
            Syutujin(b, house, Honjou(house));
            b.group = group;
            Tyuuton_Nasi(b);
            break;
        case BUSHOG_LORD:
        case BUSHOG_TOZAMA: {
            if (!Busho_Id_Valid(k.leader))
                return;
            const busho& l = busho_table[k.leader];
            // He serves at the leader's residence under the joining house.
            Syutujin(b, house, l.residence);
            b.group = group;
            Tyuuton_Nasi(b);
            // An outside vassal's leader with no free slot leaves him unattached and unstationed.
            if (Yoriki_Tuku(general, k.leader) || k.state == BUSHOG_LORD)
                Tyuuton_Onaji(b, l);
            break;
        }
        default:
            break;
    }
}

void BushoG_SikanKyohi_Set(int8_t house, int16_t group) {
    if (!Bushog_Check(group, "BushoG_SikanKyohi_Set"))
        return;
    bushog& k = bushog_table[group];
    // Value 0 makes BushoG_SikanDaimyouk_Sentaku pass this house over.
    const uint8_t slot = BushogSlot_Get(group, house);
    if (slot < BUSHOG_HOUSE_SLOT_MAX)
        k.house_slots[slot].value1 = 0;
    // The wait keeps the clan's pledged generals out of the candidates for 12 to 24 turns.
    k.wait_count2 = static_cast<uint8_t>(kMatiKihon + plat::rand_next() % kMatiHaba);
}
