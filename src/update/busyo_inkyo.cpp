// Retirement: who asks, what a computer house decides, and the player's two questions.
#include "update/busyo_inkyo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_step_joutai.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/namae_text.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"
#include "flow/mes_button.h"
#include "flow/mes_youkyuu.h"
#include "platform/random.h"
#include "ui/mes_window.h"
#include "update/kousin_busyo.h"
#include "update_rules/busyo_taijou.h"

namespace {

// The event picture shown behind each of the player's retirement messages.
constexpr int8_t kPicture = 63;
constexpr uint8_t kLoyaltyMax = 255;
// Added to a kept general's loyalty and, by kCeilingUp, to his loyalty ceiling; both are held at
// kLoyaltyMax.
constexpr uint8_t kLoyaltyUp = 10;
constexpr uint8_t kCeilingUp = 5;
// The raise: half the stipend up to this, a fixed sum from there.
constexpr int32_t kKazouKugiri = 25'000;
// For a stipend of 24,998 the raise is 12,499 before rounding, but from 25,000 on it drops to this
// fixed 5,000.
constexpr uint32_t kKazouKotei = 5'000;
constexpr uint32_t kKazouTani = 100;  // rounded up to ten times this

// Shared by the show callbacks for the general being shown; Inkyo_Entry clears it, so one
// general's answer and raise never carry over to the next.
busyo_inkyo_rec& inkyo = busyo_kousin.inkyo;

// Maps the show's index to the general id kept in busyo_jiken.list.
int16_t Listed(int index) {
    return busyo_jiken.list[index];
}

uint8_t Inkyo_Entry(int index) {
    const int16_t g = Listed(index);
    inkyo = busyo_inkyo_rec{};
    const int16_t castle = Busyo_Genzaiti_Get(g);
    // The province comes from the castle where he is now; a general with no valid castle gives
    // KUNI_NONE.
    inkyo.kuni = Siro_Id_Valid(castle) ? Siro_Kuni_Get(castle) : KUNI_NONE;
    mes_format_flag = 1;
    return KOUSIN_ENTRY_TOU;
}

void Inkyo_Question(int index) {
    // The first question asks about retirement; once the first Yes set asked, the second names the
    // raise, clamped because the message takes a signed 32-bit value.
    if (inkyo.asked == 0)
        Mes_Youkyuu_Disp(YOUKYUU_INKYO, Listed(index), 0);
    else
        Mes_Youkyuu_Disp(YOUKYUU_KAZOU, Listed(index),
                         static_cast<int32_t>(std::min<uint32_t>(inkyo.raise, INT32_MAX)));
    Mes_Title_Out("いかがいたしますか？", MES_COLOUR_SIRO, MES_TITLE_Y, 1);
}

// The first Yes asks again with the raise named; the first No lets him go at once.
uint8_t Inkyo_Answered(int index) {
    // Until a button is chosen, MES_KOTAE_NASI keeps the show waiting on this question.
    if (!Mes_YesNoButton_Draw())
        return MES_KOTAE_NASI;
    const uint8_t answer = mes_joutai.answer;
    // The raise is computed here, once, so the second question and Inkyo_Apply use the same sum;
    // returning NASI makes the show ask again.
    if (inkyo.asked == 0 && answer == MES_KOTAE_HAI) {
        inkyo.asked = 1;
        kakunin_flag = 0;
        Mes_Window_Reset();
        inkyo.raise = Busyo_InkyoKazou_Get(Listed(index));
        mes_format_flag = 1;
        return MES_KOTAE_NASI;
    }
    // A first No, or any answer to the second question, goes on to Inkyo_Apply as the decision.
    return answer;
}

void Inkyo_Apply(int index, uint8_t answer) {
    const int16_t g = Listed(index);
    // The name is read before Busyo_Inkyo_Exec, since a relative may take over the record, and the
    // last byte is forced to end the text.
    Namae_Text_Get(NAMAE_BUSHO, g, inkyo.name);
    inkyo.name[NAMAE_TEXT_LEN - 1] = '\0';
    inkyo.result = Busyo_Inkyo_Exec(g, answer, inkyo.raise);
}

uint8_t Inkyo_Mes(int index, uint8_t answer, uint8_t first) {
    // The result flag tells the message whether a relative took his place.
    return Busyo_Mes_Disp(BUSYO_MES_INKYO, answer, first, Listed(index), inkyo.result ? 1 : 0, inkyo.name);
}

uint8_t Ability(int16_t g, nouryoku_kind2 kind) {
    return Busyo_NouryokuYoriki_Get2(g, kind);
}

}  // namespace

bool Busyo_InkyoKibou_Check(int8_t house, int16_t general) {
    if (!Busho_Id_Valid(general) || !Daimyouk_Id_Valid(house))
        return false;
    const busho& b = busho_table[general];
    // Generals with a fixed class, not yet appeared, dead or under INKYO_NENREI never ask.
    if (b.fixed_class >= 0 || b.appeared != 1 || b.dead != 0 || Busyo_Nenrei_Get(general) < INKYO_NENREI)
        return false;
    const daimyouk& h = daimyouk_table[house];
    // The house's head and anyone in its heir list never ask.
    if (h.head == general || std::find(std::begin(h.heirs), std::end(h.heirs), general) != std::end(h.heirs))
        return false;
    const uint8_t a[] = {Ability(general, NOURYOKU2_BUYUU), Ability(general, NOURYOKU2_TOUSOTU),
                         Ability(general, NOURYOKU2_TIBOU), Ability(general, NOURYOKU2_SEIJI)};
    if (std::none_of(std::begin(a), std::end(a), [](uint8_t v) { return v >= INKYO_NOURYOKU; }))
        return false;
    // Abilities of 90, 80, 70 and 60 add to exactly 300 and fail; the sum must be greater.
    if (a[0] + a[1] + a[2] + a[3] <= INKYO_NOURYOKU_GOUKEI)
        return false;
    // Taken modulo 100,000, so the draw itself: the chance is the number in 32,768.
    const int d = plat::rand_next() % 100'000;
    // A general aged 60 with a life span of 70 asks when the draw is below 90; the chance grows
    // each year past that, and is nil while age plus 100 does not exceed his span.
    return d < static_cast<int>(sys.year) - b.birth_year + 100 - b.life_span;
}

int16_t Daimyouk_InkyoKibouList_Make(int8_t house, busho_span list) {
    // Slots after the last general listed keep BUSHO_NONE.
    std::fill(list.begin(), list.end(), BUSHO_NONE);
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == house && Busyo_InkyoKibou_Check(house, g))
            list[n++] = g;
    }
    return n;
}

int16_t Take_InkyoKibouList_Make(int8_t player_house, busho_span list) {
    std::fill(list.begin(), list.end(), BUSHO_NONE);
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const int8_t house = busho_table[g].house;
        // Generals of no house and those of the player's house are skipped; each other general is
        // checked against his own house.
        if (house == DAIMYOUK_NONE || house == player_house)
            continue;
        if (Busyo_InkyoKibou_Check(house, g))
            list[n++] = g;
    }
    return n;
}

void Take_Inkyo_Exec() {
    int16_t list[BUSHO_LIST_MAX] = {};
    const int16_t n = Take_InkyoKibouList_Make(sys_joutai.player_house, list);
    for (int16_t i = 0; i < n; ++i) {
        const int16_t g = list[i];
        // Each decision is applied at once with the raise his stipend gives.
        Busyo_Inkyo_Exec(g, Busyo_Inkyo_Handan(g), Busyo_InkyoKazou_Get(g));
    }
}

uint8_t Busyo_Inkyo_Handan(int16_t general) {
    // An invalid id is answered with letting him go.
    if (!Busho_Check(general, "Busyo_Inkyo_Handan"))
        return INKYO_YURUSU;
    const int8_t house = busho_table[general].house;
    int64_t g_count = 0;
    int64_t total = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        // Generals in outside-vassal groups count toward neither the number nor the ability total.
        if (busho_table[g].house != house || Busyo_TozamaSyozoku_Check(g) == 1)
            continue;
        ++g_count;
        total += Busyo_NouryokuGoukei_Get(g);
    }
    int64_t n_castles = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house == house && Siro_Tozama_Check(c) != 1)
            ++n_castles;
    }
    // With 9 castles outside the outside vassals the house needs at least 6 generals; with 5 it
    // keeps him.
    if (g_count < n_castles / 3 + 3)
        return INKYO_HIKITOME;
    // With no record outside the outside-vassal groups there is no average to be above.
    if (g_count > 0 && Busyo_NouryokuGoukei_Get(general) > total / g_count)
        return INKYO_HIKITOME;
    // A general whose life span has not yet been reached by his age is kept.
    if (busho_table[general].life_span >= Busyo_Nenrei_Get(general))
        return INKYO_HIKITOME;
    return INKYO_YURUSU;
}

uint32_t Busyo_InkyoKazou_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_InkyoKazou_Get"))
        return 0;
    // A negative stipend counts as 0, so its raise is rounded from 0.
    const int32_t stipend = std::max(busho_table[general].stipend, 0);
    const uint32_t r = stipend < kKazouKugiri ? static_cast<uint32_t>(stipend / 2) : kKazouKotei;
    return Suuti_Kiriage(r, kKazouTani);
}

bool Busyo_Inkyo_Exec(int16_t general, uint8_t decision, uint32_t raise) {
    if (!Busho_Check(general, "Busyo_Inkyo_Exec"))
        return false;
    if (decision == INKYO_HIKITOME) {
        busho& b = busho_table[general];
        // Not capped; only held at what the field can keep.
        b.stipend = static_cast<int32_t>(std::min<int64_t>(int64_t{b.stipend} + raise, INT32_MAX));
        b.loyalty = static_cast<uint8_t>(std::min(b.loyalty + kLoyaltyUp, int{kLoyaltyMax}));
        b.loyalty_ceiling = static_cast<uint8_t>(std::min(b.loyalty_ceiling + kCeilingUp, int{kLoyaltyMax}));
        return false;
    }
    if (decision == INKYO_YURUSU)
        return Busyo_Taijou_Exec(general);
    // A decision other than the two known ones changes nothing.
    return false;
}

uint8_t Kousin_Busyo_Inkyo_Run() {
    kousin_jiken_rec& j = busyo_jiken;
    // The deciding happens only when Kousin_Jiken_Junbi holds: the computer houses settle theirs
    // silently first, then the player's askers are listed; later calls only run the show.
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        Take_Inkyo_Exec();
        const int8_t player = sys_joutai.player_house;
        if (Daimyouk_Id_Valid(player)) {
            int16_t list[BUSHO_LIST_MAX] = {};
            const int16_t n = Daimyouk_InkyoKibouList_Make(player, list);
            for (int16_t i = 0; i < n; ++i)
                Kousin_Jiken_Tuika(j, list[i]);
        }
    }
    kousin_show s;
    s.picture = kPicture;
    s.prompt = KOUSIN_PROMPT_YESNO;
    s.apply_before = 1;
    s.entry = Inkyo_Entry;
    s.province = [](int) { return int{inkyo.kuni}; };
    s.question = Inkyo_Question;
    s.answered = Inkyo_Answered;
    s.apply = Inkyo_Apply;
    s.message = Inkyo_Mes;
    return Kousin_Jiken_Show(j, s);
}
