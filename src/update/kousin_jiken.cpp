// The step main and the show machine shared by the update steps.
#include "update/kousin_jiken.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "cmdscreen/event_gazou.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/sys_joutai.h"
#include "flow/mes_button.h"
#include "flow/mes_sentaku.h"
#include "map/kuni_piece.h"
#include "sound/ongaku.h"

namespace {

constexpr uint8_t kNone8 = 255;

// A prompt the table does not know falls back to a timed message, as KOUSIN_PROMPT_NASI does.
int8_t Prompt_Step(uint8_t prompt) {
    switch (prompt) {
        case KOUSIN_PROMPT_YESNO:
            return MES_STEP_YESNO;
        case KOUSIN_PROMPT_BUTTON3:
            return MES_STEP_BUTTON3;
        case KOUSIN_PROMPT_SENTAKU:
            return MES_STEP_SENTAKU;
        default:
            return MES_STEP_JIKAN;
    }
}

bool Prompt_Open(int8_t ui) {
    // A window's own step and the step after it both count as open, just as the timed message
    // accepts MES_STEP_JIKAN and the step after it.
    return ui == MES_STEP_YESNO || ui == MES_STEP_YESNO + 1 || ui == MES_STEP_BUTTON3 ||
           ui == MES_STEP_BUTTON3 + 1 || ui == MES_STEP_SENTAKU || ui == MES_STEP_SENTAKU + 1;
}

// The entry's province and picture, every frame while it shows.
void Entry_Draw(const kousin_jiken_rec& j, const kousin_show& s) {
    if (s.highlight != nullptr) {
        s.highlight(j.index);
    } else if (s.province != nullptr) {
        const int province = s.province(j.index);
        if (province >= 0)
            Map_Kuni_Kyouchou(province);
    }
    if (s.picture >= 0)
        Event_Gazou_Show(s.picture, s.picture_highlight);
}

// The answer of the open question: the hook's, or the standard window's from mes_joutai.
uint8_t Prompt_Answer(kousin_jiken_rec& j, const kousin_show& s) {
    // 0 means the window is still waiting; a choice list stores the chosen item in j.choice and
    // answers yes, and with no prompt the answer is yes at once.
    if (s.answered != nullptr)
        return s.answered(j.index);
    switch (s.prompt) {
        case KOUSIN_PROMPT_YESNO:
            return Mes_YesNoButton_Draw() ? mes_joutai.answer : 0;
        case KOUSIN_PROMPT_BUTTON3:
            return Mes_Button4_Draw(s.button_form) ? mes_joutai.answer : 0;
        case KOUSIN_PROMPT_SENTAKU:
            if (!Mes_Sentaku_Frame(s.sentaku_kind, 0))
                return 0;
            j.choice = mes_chosen_item;
            return MES_KOTAE_HAI;
        default:
            return MES_KOTAE_HAI;
    }
}

// Takes the entries from the index on until one shows; false once the list is walked.
bool Entry_Take(kousin_jiken_rec& j, const kousin_show& s) {
    for (; j.index < j.count; ++j.index) {
        // Without a hook, an entry asks a question when a prompt is set and only shows a message
        // otherwise; a hook can skip the entry or turn it into a plain message.
        uint8_t code = s.prompt != KOUSIN_PROMPT_NASI ? KOUSIN_ENTRY_TOU : KOUSIN_ENTRY_MES;
        if (s.entry != nullptr)
            code = s.entry(j.index);
        if (code == KOUSIN_ENTRY_TOBASU)
            continue;
        j.answer = MES_KOTAE_NASI;
        j.choice = -1;
        j.first = 1;
        sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
        if (code == KOUSIN_ENTRY_TOU && s.prompt != KOUSIN_PROMPT_NASI) {
            Mes_Window_Reset();
            sys_joutai.meirei_bangou = Prompt_Step(s.prompt);
        } else {
            // An entry that asks nothing gets its early apply here, with the answer still
            // MES_KOTAE_NASI.
            if (s.apply != nullptr && s.apply_before == 1)
                s.apply(j.index, j.answer);
            sys_joutai.meirei_bangou = MES_STEP_JIKAN;
        }
        return true;
    }
    return false;
}

// After the last entry: the picture closed and its highlights cleared.
void Show_Close(kousin_jiken_rec& j) {
    sys_joutai.sub_state = SUB_EVENT_GAZOU_OWARI;
    sys_joutai.meirei_bangou = KOUSIN_UI_JUNBI;
    map_gamen.highlight_count = 0;
    map_gamen.event_province = kNone8;
    j.index = 0;
}

}  // namespace

void Kousin_Jiken_Tuika(kousin_jiken_rec& j, int16_t entry) {
    // A negative count is treated as empty, and entries past KOUSIN_JIKEN_LIST_MAX are dropped
    // without notice.
    if (j.count < 0)
        j.count = 0;
    if (j.count >= KOUSIN_JIKEN_LIST_MAX)
        return;
    j.list[j.count++] = entry;
}

uint8_t Kousin_Jiken_Main(kousin_jiken_rec& j, std::span<const kousin_sub_step> sub_steps) {
    if (sub_steps.empty())
        return 1;
    // j.result keeps the previous call's result, so 1 here means a sub-step finished last frame
    // and a new one starts: its UI step is set back to preparing and the highlights are cleared.
    if (j.result == 1) {
        sys_joutai.meirei_bangou = KOUSIN_UI_JUNBI;
        std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    }
    if (j.sub_step >= sub_steps.size())
        j.sub_step = 0;
    j.result = sub_steps[j.sub_step]();
    if (j.result != 1)
        return 0;
    // Each sub-step takes at least one frame: with three that all finish at once, frames 1 and 2
    // return 0 and frame 3 returns 1 with sub_step back at 0.
    if (++j.sub_step < sub_steps.size())
        return 0;
    j.sub_step = 0;
    return 1;
}

bool Kousin_Jiken_Junbi() {
    return sys_joutai.meirei_bangou == KOUSIN_UI_JUNBI;
}

// The walk's state lives in sys_joutai.meirei_bangou: preparing, next entry, an open window, or a
// timed message.
uint8_t Kousin_Jiken_Show(kousin_jiken_rec& j, const kousin_show& s) {
    int8_t ui = sys_joutai.meirei_bangou;
    if (ui == KOUSIN_UI_JUNBI) {
        j.index = 0;
        // An empty list finishes in the preparing frame with no jingle, and the UI step stays at
        // preparing for the next sub-step.
        if (j.count <= 0) {
            j.count = 0;
            return 1;
        }
        if (s.jingle >= 0)
            Ongaku_Bgm_Play(0, s.jingle);
        ui = KOUSIN_UI_TUGI;
    }
    if (ui == KOUSIN_UI_TUGI) {
        if (!Entry_Take(j, s)) {
            Show_Close(j);
            return 1;
        }
        // Entry_Take has just set the window or message step, so the entry is drawn in this same
        // frame.
        ui = sys_joutai.meirei_bangou;
    }
    if (Prompt_Open(ui)) {
        Entry_Draw(j, s);
        if (s.question != nullptr)
            s.question(j.index);
        const uint8_t answer = Prompt_Answer(j, s);
        if (answer == MES_KOTAE_NASI)
            return 0;
        // The answer's message follows in the next frame with its own time; the buttons no longer
        // take clicks.
        j.answer = answer;
        j.first = 1;
        kakunin_flag = 0;
        if (s.apply != nullptr && s.apply_before == 1)
            s.apply(j.index, j.answer);
        sys_joutai.meirei_bangou = MES_STEP_JIKAN;
        return 0;
    }
    if (ui == MES_STEP_JIKAN || ui == MES_STEP_JIKAN + 1) {
        Entry_Draw(j, s);
        // Without a message hook an entry counts as shown at once; an apply_before of 0 holds the
        // apply back until the message has been shown.
        j.first = s.message != nullptr ? s.message(j.index, j.answer, j.first) : 1;
        if (j.first != 1)
            return 0;
        if (s.apply != nullptr && s.apply_before == 0)
            s.apply(j.index, j.answer);
        map_gamen.event_province = kNone8;
        ++j.index;
        sys_joutai.meirei_bangou = KOUSIN_UI_TUGI;
        return 0;
    }
    // A UI step of no show machine (another step left it): the walk goes on with the next entry,
    // without deciding again.
    sys_joutai.meirei_bangou = KOUSIN_UI_TUGI;
    return 0;
}
