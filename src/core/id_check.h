// Checks of ids read from the records before they index a table. A bad id is an internal error:
// it goes to the debug hook with the name of the rule that met it, and the rule answers its
// failure value instead of reading outside the table.
#pragma once

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/daimyouk_types.h"
#include "core/debug_hook.h"
#include "core/kuni_types.h"
#include "core/siro_types.h"
#include "core/suiiki_types.h"

inline bool Id_Check(bool valid, int id, const char* where) {
    if (!valid)
        Debug_Trace_Out(where, id, 0);
    return valid;
}

inline bool Busho_Check(int id, const char* where) {
    return Id_Check(Busho_Id_Valid(id), id, where);
}
inline bool Bushog_Check(int id, const char* where) {
    return Id_Check(Bushog_Id_Valid(id), id, where);
}
inline bool Siro_Check(int id, const char* where) {
    return Id_Check(Siro_Id_Valid(id), id, where);
}
inline bool Daimyouk_Check(int id, const char* where) {
    return Id_Check(Daimyouk_Id_Valid(id), id, where);
}
inline bool Kuni_Check(int id, const char* where) {
    return Id_Check(Kuni_Id_Valid(id), id, where);
}
inline bool Suiiki_Check(int id, const char* where) {
    return Id_Check(Suiiki_Id_Valid(id), id, where);
}

// The same for a field where -1 means none: true only for an id that indexes the table; -1 is
// quietly false, any other bad value is reported.
inline bool Busho_Set_Check(int id, const char* where) {
    return id != -1 && Busho_Check(id, where);
}
inline bool Bushog_Set_Check(int id, const char* where) {
    return id != -1 && Bushog_Check(id, where);
}
inline bool Siro_Set_Check(int id, const char* where) {
    return id != -1 && Siro_Check(id, where);
}
inline bool Daimyouk_Set_Check(int id, const char* where) {
    return id != -1 && Daimyouk_Check(id, where);
}
