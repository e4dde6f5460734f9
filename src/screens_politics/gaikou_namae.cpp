// The names of the diplomacy screen's lines.
#include "screens_politics/gaikou_namae.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/namae_field.h"
#include "core/siro.h"

namespace {

// Zeroes all 12 bytes. The parameter is a reference to the array type, so `sizeof out` gives the
// array's size, not a pointer's.
void Empty(gaikou_namae& out) {
    std::memset(out, 0, sizeof out);
}

// A field must be shorter than the buffer (static_assert), so the zeroed tail after the copy
// always leaves at least one zero byte. `bytes` defaults to the field's size and is clamped to it;
// for example, asking for 10 bytes of a 6-byte field copies at most 6.
template <size_t N>
void Copy(gaikou_namae& out, const char (&field)[N], size_t bytes = N) {
    static_assert(N < GAIKOU_NAMAE_BYTES);
    Empty(out);
    Namae_Field_Copy(out, field, std::min(bytes, N));
}

}  // namespace

// Each getter empties `out` before its id check, so a rejected id returns false with an empty name
// rather than the buffer's old contents.
bool Gaikou_DaimyoukNamae_Get(int8_t house, gaikou_namae& out) {
    Empty(out);
    if (!Daimyouk_Check(house, "Gaikou_DaimyoukNamae_Get"))
        return false;
    Copy(out, daimyouk_table[house].name);
    return true;
}

// Has no id check and no result: it reads the fixed house DAIMYOUK_JISYA directly.
void Gaikou_JiinNamae_Get(gaikou_namae& out) {
    Copy(out, daimyouk_table[DAIMYOUK_JISYA].name);
}

// The name stays empty when house DAIMYOUK_SYOUGUN's head fails Busho_Set_Check; the caller cannot
// tell this apart from a real empty name.
void Gaikou_SyougunNamae_Get(gaikou_namae& out) {
    Empty(out);
    const int16_t head = daimyouk_table[DAIMYOUK_SYOUGUN].head;
    if (Busho_Set_Check(head, "Gaikou_SyougunNamae_Get"))
        Copy(out, busho_table[head].family_name);
}

bool Gaikou_BusyoNamae_Get(int16_t general, gaikou_namae& family, gaikou_namae& given) {
    Empty(family);
    Empty(given);
    if (!Busho_Check(general, "Gaikou_BusyoNamae_Get"))
        return false;
    Copy(family, busho_table[general].family_name);
    Copy(given, busho_table[general].given_name);
    return true;
}

bool Gaikou_BushogNamae_Get(int16_t group, gaikou_namae& out) {
    Empty(out);
    if (!Bushog_Check(group, "Gaikou_BushogNamae_Get"))
        return false;
    Copy(out, bushog_table[group].name);
    return true;
}

bool Gaikou_KansNamae_Get(int16_t title, gaikou_namae& out) {
    Empty(out);
    // Titles have no check helper of their own, so the validity test Kans_Id_Valid goes through
    // the generic Id_Check hook.
    if (!Id_Check(Kans_Id_Valid(title), title, "Gaikou_KansNamae_Get"))
        return false;
    Copy(out, kans_table[title].name);
    return true;
}

bool Gaikou_SiroNamae_Get(int16_t castle, gaikou_namae& out) {
    Empty(out);
    if (!Siro_Check(castle, "Gaikou_SiroNamae_Get"))
        return false;
    Copy(out, siro_table[castle].name);
    return true;
}

bool Gaikou_KuniNamae_Get(int8_t province, int bytes, gaikou_namae& out) {
    Empty(out);
    if (!Kuni_Check(province, "Gaikou_KuniNamae_Get"))
        return false;
    // A negative `bytes` is clamped to 0, so the copy limit becomes 0 and the name is left empty;
    // for example, bytes −3 gives min(0, N) = 0.
    Copy(out, kuni_table[province].name, static_cast<size_t>(std::max(bytes, 0)));
    return true;
}
