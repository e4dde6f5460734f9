/*
 * Writes the event information log one line per call: mode 0 stamps a new file name from the
 * calendar and writes the title, and the other modes append lines to that file. The name lives in
 * event_log_name and is shared by every call until the next mode 0. Its date comes from a
 * days-to-date conversion of the seconds, shifted to Japan time. Each line is formatted in a
 * buffer of DEBUGLOG_LINE_ROOM bytes and cut at a CP932 character boundary.
 */
#include "tracelog/debuglog_event.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/debuglog_joutai.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_tables.h"

namespace {

constexpr int64_t kJapanOffset = 9 * 3600;  // the log's moment is Japan time
constexpr int64_t kDaySeconds = 86400;

struct nichiji {
    int64_t year;
    int month;
    int day;
    int hour;
    int minute;
};

// The civil date and time of seconds since the epoch (proleptic Gregorian).
nichiji Nichiji(int64_t seconds) {
    // Floor division: a negative remainder moves the count to the previous day, so times before
    // the epoch still give hours 0 to 23.
    int64_t days = seconds / kDaySeconds;
    int64_t rest = seconds % kDaySeconds;
    if (rest < 0) {
        rest += kDaySeconds;
        --days;
    }
    days += 719468;
    // Days are counted in 400-year eras of 146097 days, rounded down for negative days, with years
    // that start in March so the leap day falls last; 32400 seconds (the epoch plus nine hours)
    // yields 1970-01-01, hour 9, minute 0.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day, static_cast<int>(rest / 3600),
            static_cast<int>(rest % 3600 / 60)};
}

// Returns the first table entry whose kind matches, or null when none does; the callers then print
// the fusei text.
const char* EventMei(int32_t kind, bool subject) {
    for (const debuglog_event_mei& e : debuglog_event_mei_table) {
        if (e.kind == kind)
            return subject ? e.subject : e.caption;
    }
    return nullptr;
}

// The line of the mode; empty when the mode writes nothing.
std::string Line(uint32_t mode, int32_t kind, const char* text) {
    std::string out;
    const bool kousin = sys_joutai.game_state == GAME_STATE_KOUSIN;
    switch (mode) {
        case 0:
            DebugLog_Text(out, debuglog_event_title);
            break;
        case 1:
            // Every turn at or past DEBUGLOG_KISETU_MAX takes the entry at that index.
            DebugLog_Format(
                out, DEBUGLOG_LINE_ROOM, debuglog_event_turn_format, static_cast<int>(sys.year),
                debuglog_event_turn[sys.turn < DEBUGLOG_KISETU_MAX ? sys.turn : DEBUGLOG_KISETU_MAX]);
            break;
        case 2: {
            DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_event_phase_format,
                            debuglog_event_phase[DebugLog_Phase_Index()]);
            break;
        }
        case 3: {
            if (!kousin)
                break;
            // Widened to 64 bits so the subtraction cannot overflow; a kind outside the category
            // range prints the fusei category.
            const int64_t c = static_cast<int64_t>(kind) - DEBUGLOG_EVENT_CATEGORY_FIRST;
            const char* category =
                c >= 0 && c < DEBUGLOG_EVENT_CATEGORY_MAX ? debuglog_event_category[c] : nullptr;
            DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_event_category_format,
                            category != nullptr ? category : debuglog_event_category_fusei);
            break;
        }
        case 4: {
            if (!kousin)
                break;
            const char* name = EventMei(kind, false);
            DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_event_caption_format,
                            name != nullptr ? name : debuglog_event_fusei);
            break;
        }
        case 5: {
            const char* name = EventMei(kind, true);
            // The caller's text is cut with the line to the line's room.
            const std::string subject =
                text != nullptr ? std::string(text, strnlen(text, DEBUGLOG_LINE_ROOM)) : "";
            DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_event_subject_format, subject.c_str(),
                            name != nullptr ? name : debuglog_event_fusei);
            break;
        }
        default:
            break;
    }
    return out;
}

}  // namespace

void DebugLog_EventFileName_Make(const char* folder, const char* base, const char* ext) {
    const nichiji t = Nichiji(plat::calendar_seconds() + kJapanOffset);
    // The formatted name may run up to twice the kept length; the copy is then cut to at most
    // EVENT_LOG_NAME_MAX - 1 bytes without splitting a character, and NUL-terminated.
    char name[EVENT_LOG_NAME_MAX * 2];
    std::snprintf(name, sizeof name, debuglog_event_name_format, folder, base, static_cast<int>(t.year),
                  t.month, t.day, t.hour, t.minute, ext);
    const std::string_view whole(name, std::strlen(name));
    const size_t n = plat::cp932_cut(whole, EVENT_LOG_NAME_MAX - 1);
    std::memcpy(event_log_name, name, n);
    event_log_name[n] = '\0';
}

int DebugLog_EventJouhou_Write(uint32_t mode, int32_t kind, const char* text) {
    if (mode == 0)
        DebugLog_EventFileName_Make(debuglog_event_folder, debuglog_event_base, debuglog_event_ext);
    // Before the first title the log has no name: nothing is opened.
    if (event_log_name[0] == '\0')
        return 0;
    // Modes that produce no line still open the file, creating it when missing, and return 1.
    return DebugLog_Append(std::string_view(event_log_name, strnlen(event_log_name, EVENT_LOG_NAME_MAX)),
                           Line(mode, kind, text));
}
