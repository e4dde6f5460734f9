/*
 * Fills the two personnel report lines in the battle record, and fetches the names of generals and
 * houses for them. The text is formatted into a 512-byte buffer, then cut to the report line's
 * size at a whole CP932 character. The name getters leave an empty string for an invalid id.
 */
#include "commands/jinji_houkoku.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "core/busho_types.h"
#include "core/daimyouk_types.h"
#include "core/debug_hook.h"
#include "core/kassen.h"
#include "data/namae_text.h"
#include "platform/cp932.h"

void Jinji_Houkoku_Set(int line, const char* format, ...) {
    if (line != JINJI_HOUKOKU_1 && line != JINJI_HOUKOKU_2) {
        Debug_Trace_Out("Jinji_Houkoku_Set", line, 0);
        return;
    }
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    char* out = kassen.houkoku[line];
    const size_t room = sizeof kassen.houkoku[line] - 1;
    // room leaves one byte for the NUL. cp932_cut returns a length no greater than room that does
    // not split a two-byte character.
    const size_t n = plat::cp932_cut(std::string_view(text), room);
    std::string_view(text, n).copy(out, n);
    out[n] = '\0';
}

void Jinji_Houkoku_Clear(int line) {
    if (line == JINJI_HOUKOKU_1 || line == JINJI_HOUKOKU_2)
        kassen.houkoku[line][0] = '\0';
}

void Jinji_Namae_Get(int16_t general, char* out) {
    out[0] = '\0';
    if (Busho_Id_Valid(general))
        Namae_Text_Get(NAMAE_BUSHO, general, out);
}

void Jinji_IeNamae_Get(int8_t house, char* out) {
    out[0] = '\0';
    if (Daimyouk_Id_Valid(house))
        Namae_Text_Get(NAMAE_DAIMYOUK, house, out);
}
