/*
 * Shared helpers of the trace writers. Each writer builds its text in a std::string with these
 * appenders and then hands it to DebugLog_Append, which opens the game path for appending, writes
 * and closes in one call. Fixed-width fields and separators carry NUL bytes into the files. Names
 * are read from the fixed-length fields of the game tables and cut at CP932 character boundaries,
 * and an id that fails its check gives debuglog_nasi in place of a name.
 */
#include "tracelog/debuglog_kakikomi.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "tracelog/debuglog_tables.h"

namespace {

constexpr size_t kKuniMeiBytes = 4;
constexpr size_t kKansMeiBytes = 8;

// The separators are written with the NUL that ends their text.
void Block(std::string& out, const char* text) {
    out.append(text, std::strlen(text) + 1);
}

}  // namespace

int DebugLog_Append(std::string_view game_path, std::string_view bytes) {
    plat::File f = plat::open_write(game_path, plat::WriteMode::Append);
    if (!f)
        return 0;
    // A result of 1 means only that the file opened; empty text still opens the file, creating it
    // when missing.
    if (!bytes.empty())
        f.write(bytes.data(), bytes.size());
    f.close();
    return 1;
}

std::string DebugLog_HouseFile_Get(int house) {
    std::string name = DebugLog_HouseMei(house);
    // By character: a trail byte may be 0x5C and is not a separator.
    for (size_t at = 0; at < name.size();) {
        const size_t n = plat::cp932_char_len(name, at);
        if (n == 1 && (name[at] == '\\' || name[at] == '/'))
            name[at] = '_';
        at += n;
    }
    return std::string(debuglog_file_mae) + name + debuglog_file_ato;
}

void DebugLog_SepA(std::string& out) {
    Block(out, debuglog_sep_a);
}

void DebugLog_SepB(std::string& out) {
    Block(out, debuglog_sep_b);
}

void DebugLog_KaigyouNul(std::string& out) {
    // Two bytes: the newline and the NUL after it.
    out.append("\n", 2);
}

void DebugLog_Text(std::string& out, const char* text) {
    if (text != nullptr)
        out.append(text);
}

void DebugLog_Field(std::string& out, int64_t value, size_t width) {
    const std::string digits = std::to_string(value);
    // Digits past the width are dropped and the rest is NUL-padded, so value 7 at width 3 gives
    // "7" and two NULs, and -1234 gives "-12".
    const size_t n = digits.size() < width ? digits.size() : width;
    out.append(digits, 0, n);
    out.append(width - n, '\0');
}

void DebugLog_Hizuke(std::string& out, bool kaigyou) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(sys.year));
    // Exactly four bytes are kept, so year 1560 gives 1560; a season is written only for turns
    // below DEBUGLOG_KISETU_MAX.
    out.append(digits, 4);
    DebugLog_Text(out, debuglog_nen);
    if (sys.turn < DEBUGLOG_KISETU_MAX)
        DebugLog_Text(out, kaigyou ? debuglog_kisetu_kaigyou[sys.turn] : debuglog_kisetu[sys.turn]);
}

int DebugLog_Phase_Index() {
    const int phase = sys_joutai.game_state - DEBUGLOG_PHASE_FIRST;
    // Any state outside the phase range maps to DEBUGLOG_PHASE_MAX.
    return phase >= 0 && phase < DEBUGLOG_PHASE_MAX ? phase : DEBUGLOG_PHASE_MAX;
}

void DebugLog_Format(std::string& out, size_t room, const char* format, ...) {
    std::string line(room, '\0');
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(line.data(), room, format, args);
    va_end(args);
    // Nothing is appended when formatting fails or produces no text.
    if (written <= 0)
        return;
    // vsnprintf may stop in the middle of a two-byte character at room - 1; the cut drops that
    // half.
    out.append(line.data(),
               plat::cp932_cut(std::string_view(line.data(), std::strlen(line.data())), room - 1));
}

std::string DebugLog_Namae(const char* field, size_t width) {
    // Exactly width bytes are taken from the fixed field, so a name without a NUL is never read
    // past its field.
    const std::string_view f(field, width);
    return std::string(field, plat::cp932_cut(f, width));
}

std::string DebugLog_SiroMei(int castle) {
    return Siro_Id_Valid(castle) ? DebugLog_Namae(siro_table[castle].name, SIRO_NAME_LEN) : debuglog_nasi;
}

std::string DebugLog_HouseMei(int house) {
    return Daimyouk_Id_Valid(house) ? DebugLog_Namae(daimyouk_table[house].name, DAIMYOUK_NAME_LEN)
                                    : debuglog_nasi;
}

std::string DebugLog_GroupMei(int group) {
    return Bushog_Id_Valid(group) ? DebugLog_Namae(bushog_table[group].name, BUSHOG_NAME_LEN) : debuglog_nasi;
}

std::string DebugLog_BusyoSei(int general) {
    return Busho_Id_Valid(general) ? DebugLog_Namae(busho_table[general].family_name, BUSHO_NAME_LEN)
                                   : debuglog_nasi;
}

std::string DebugLog_BusyoMei(int general) {
    // An invalid id gives an empty given name, so the family name plus the given name shows
    // debuglog_nasi once.
    return Busho_Id_Valid(general) ? DebugLog_Namae(busho_table[general].given_name, BUSHO_NAME_LEN)
                                   : std::string();
}

std::string DebugLog_KuniMei(int province) {
    return Kuni_Id_Valid(province) ? DebugLog_Namae(kuni_table[province].name, kKuniMeiBytes) : debuglog_nasi;
}

std::string DebugLog_KansMei(int title) {
    return Kans_Id_Valid(title) ? DebugLog_Namae(kans_table[title].name, kKansMeiBytes) : debuglog_nasi;
}

void DebugLog_KaneGyou(std::string& out, int house) {
    // The house must be a valid index, because it is used here without a check.
    const daimyouk& d = daimyouk_table[house];
    DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_kane_gyou, d.money,
                    static_cast<int32_t>(d.keikaku.armaments_budget), d.kokudaka_shown);
}
