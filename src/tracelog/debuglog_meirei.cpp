/*
 * Composes one piece of a house's command trace in memory and appends it to the house's file in
 * one write. DebugLog_Meirei_Write picks a composer by the range the kind falls in. The
 * table-driven composers index their table by the kind minus the range's first kind, and they set
 * the general and castle the label lines read before writing. A bad list count or dump index marks
 * the piece, and a marked piece is dropped whole instead of appended.
 */
#include "tracelog/debuglog_meirei.h"

#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_meirei_parts.h"
#include "tracelog/debuglog_tables.h"

namespace {

constexpr int kStepKaisi = 0;  // opening
constexpr int kStepSentaku = 1;
constexpr int kStepSyuuryou = 2;  // closing
constexpr int kStepAto = 4;       // after-values
// The two politics kinds with extra text: at selection 17 picks one of two labels by the dialog
// phase, and at closing 19 adds a line naming the general.
constexpr int kYorikiKind = 17;
constexpr int kInkyoKind = 19;
constexpr int kDumpFirst = 100;
constexpr int kDumpLast = 111;

// Kind 0: the year, the season and the phase on one line.
void TurnHeader(std::string& out) {
    DebugLog_SepA(out);
    DebugLog_Field(out, sys.year, DEBUGLOG_ID_FIELD);
    DebugLog_Text(out, debuglog_nen);
    if (sys.turn < DEBUGLOG_KISETU_MAX)
        DebugLog_Text(out, debuglog_kisetu[sys.turn]);
    const int phase = DebugLog_Phase_Index();
    if (phase < DEBUGLOG_PHASE_MAX)
        DebugLog_Text(out, debuglog_meirei_phase[phase]);
    DebugLog_KaigyouNul(out);
}

// Opening writes the house's money line, the command name and the entry text. Closing writes the
// name and the execution text, with no money line.
void Opening(debuglog_meirei& m, const char* name) {
    DebugLog_KaneGyou(m.out, m.house);
    DebugLog_Text(m.out, name);
    DebugLog_Text(m.out, debuglog_hairu);
}

void Closing(debuglog_meirei& m, const char* name) {
    DebugLog_Text(m.out, name);
    DebugLog_Text(m.out, debuglog_jikkou);
}

void Lines(debuglog_meirei& m, std::span<const debuglog_gyou> gyou) {
    for (const debuglog_gyou& g : gyou)
        DebugLog_Gyou(m, g);
}

void Naisei(debuglog_meirei& m, int kind, int step) {
    const debuglog_naisei& row = debuglog_naisei_table[kind - DEBUGLOG_NAISEI_FIRST];
    // This is set on every step, because the selection lines and kind 19's closing line read
    // m.kare.
    m.kare = DebugLog_JikkouBusyo();
    if (step == kStepKaisi) {
        Opening(m, row.name);
    } else if (step == kStepSentaku) {
        if (row.separator)
            DebugLog_SepA(m.out);
        if (kind == kYorikiKind)
            DebugLog_Text(m.out, gamen_work.dialog_phase == 1 ? debuglog_yoriki_tyokuzoku : debuglog_yoriki);
        Lines(m, row.gyou);
    } else if (step == kStepSyuuryou) {
        if (kind == kInkyoKind)
            DebugLog_Gyou(m, {debuglog_touzyou, DL_KARE});
        Closing(m, row.name);
    }
}

void Gaikou(debuglog_meirei& m, int kind, int step) {
    // The court kind has no row in the diplomacy table and writes only its own opening and closing
    // texts. The early return keeps it from indexing the table.
    if (kind == DEBUGLOG_TYOUTEI_KIND) {
        if (step == kStepKaisi) {
            DebugLog_KaneGyou(m.out, m.house);
            DebugLog_Text(m.out, debuglog_tyoutei_hairu);
        } else if (step == kStepSyuuryou) {
            DebugLog_Text(m.out, debuglog_tyoutei_jikkou);
        }
        return;
    }
    const debuglog_gaikou& row = debuglog_gaikou_table[kind - DEBUGLOG_GAIKOU_FIRST];
    if (step == kStepKaisi) {
        DebugLog_KaneGyou(m.out, m.house);
        DebugLog_Text(m.out, row.name);
        m.out += '\n';
    } else if (step == kStepSentaku) {
        // The target line names a house or a group by the row's target kind, or is left out. Then
        // comes the acting general's line and, for rows with nidome, the target general's line.
        if (row.taisyou == DL_TAISYOU_HOUSE)
            DebugLog_Format(m.out, DEBUGLOG_LINE_ROOM, debuglog_taisyou_house,
                            DebugLog_HouseMei(siji_sagyou.target_house).c_str());
        else if (row.taisyou == DL_TAISYOU_GROUP)
            DebugLog_Format(m.out, DEBUGLOG_LINE_ROOM, debuglog_taisyou_group,
                            DebugLog_GroupMei(DebugLog_Siro2()).c_str());
        const int16_t g = DebugLog_JikkouBusyo();
        DebugLog_Format(m.out, DEBUGLOG_LINE_ROOM, debuglog_busyo_gyou, DebugLog_BusyoSei(g).c_str(),
                        DebugLog_BusyoMei(g).c_str());
        if (row.nidome) {
            const int16_t t = DebugLog_TaisyouBusyo();
            DebugLog_Format(m.out, DEBUGLOG_LINE_ROOM, debuglog_busyo_gyou, DebugLog_BusyoSei(t).c_str(),
                            DebugLog_BusyoMei(t).c_str());
        }
    } else if (step == kStepSyuuryou) {
        if (row.kekka)
            DebugLog_Format(m.out, DEBUGLOG_LINE_ROOM, debuglog_kekka_gyou, siji_sagyou.target2);
        DebugLog_Text(m.out, row.name);
        DebugLog_Text(m.out, debuglog_syuuryou);
    }
}

void Gunbi(debuglog_meirei& m, int kind, int step) {
    const debuglog_gunbi& row = debuglog_gunbi_table[kind - DEBUGLOG_GUNBI_FIRST];
    // Both are chosen on every step before anything is written. The selection and after-values
    // lines therefore read this row's general and castle.
    m.kare = row.kare == DL_KARE_BOURYAKU ? DebugLog_BouryakuBusyo() : DebugLog_JikkouBusyo();
    m.siro = row.siro == DL_KOKO_SIRO_1   ? DebugLog_Siro1()
             : row.siro == DL_KOKO_SIRO_2 ? DebugLog_Siro2()
                                          : DebugLog_SiroC();
    if (step == kStepKaisi) {
        Opening(m, row.name);
    } else if (step == kStepSentaku) {
        DebugLog_SepA(m.out);
        Lines(m, row.mae);
    } else if (step == kStepSyuuryou) {
        Closing(m, row.name);
    } else if (step == kStepAto) {
        if (row.separator4)
            DebugLog_SepA(m.out);
        Lines(m, row.ato);
    }
}

void Senryaku(debuglog_meirei& m, int kind, int step) {
    // Strategy kinds write only at opening and closing. A selection step leaves the piece empty,
    // and an empty piece is still appended.
    const char* name = debuglog_senryaku_table[kind - DEBUGLOG_SENRYAKU_FIRST];
    if (step == kStepKaisi)
        Opening(m, name);
    else if (step == kStepSyuuryou)
        Closing(m, name);
}

// The range is half-open: for first 23 and count 33, kinds 23 to 55 pass and 56 does not.
bool In(int kind, int first, int count) {
    return kind >= first && kind < first + count;
}

}  // namespace

void DebugLog_Meirei_Write(int8_t house, int16_t kind, int16_t step) {
    // A house that fails the check returns before anything is composed, so its file is not opened.
    if (!Daimyouk_Check(house, "DebugLog_Meirei_Write"))
        return;
    debuglog_meirei m;
    m.house = house;
    if (kind == 0)
        TurnHeader(m.out);
    else if (In(kind, DEBUGLOG_NAISEI_FIRST, DEBUGLOG_NAISEI_MAX))
        Naisei(m, kind, step);
    else if (In(kind, DEBUGLOG_GAIKOU_FIRST, DEBUGLOG_GAIKOU_MAX))
        Gaikou(m, kind, step);
    else if (In(kind, DEBUGLOG_GUNBI_FIRST, DEBUGLOG_GUNBI_MAX))
        Gunbi(m, kind, step);
    else if (In(kind, DEBUGLOG_SENRYAKU_FIRST, DEBUGLOG_SENRYAKU_MAX))
        Senryaku(m, kind, step);
    else if (kind >= kDumpFirst && kind <= kDumpLast && !DebugLog_Senryaku_Dump(m, kind, step))
        m.fusei = true;
    // fusei can also be set by a label list among the politics or armaments lines, not only by a
    // dump.
    if (m.fusei)
        return;
    DebugLog_Append(DebugLog_HouseFile_Get(house), m.out);
}
