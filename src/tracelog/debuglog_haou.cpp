/*
 * Two traces share one writer that builds the text and appends it through DebugLog_Append; the two
 * entry points differ only in the file they name.
 */
#include "tracelog/debuglog_haou.h"

#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_tables.h"

namespace {

int Write(const char* file, int16_t mode, const char* text) {
    std::string out;
    if (mode == 0) {
        DebugLog_SepB(out);
        DebugLog_Hizuke(out, true);
    } else if (text != nullptr) {
        const std::string_view t(text, strnlen(text, DEBUGLOG_HAOU_TEXT_MAX));
        out.assign(text, plat::cp932_cut(t, DEBUGLOG_HAOU_TEXT_MAX));
    }
    // A null text with a non-zero mode writes nothing, yet it still opens the file and returns 1.
    return DebugLog_Append(file, out);
}

}  // namespace

int DebugLog_Haou_Write(int16_t mode, const char* text) {
    return Write(debuglog_haou_file, mode, text);
}

int DebugLog_Check_Write(int16_t mode, const char* text) {
    return Write(debuglog_check_file, mode, text);
}
