// Scheduled renames of generals and castles.
#include "update_rules/kaimei.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "platform/random.h"

namespace {

// The scenario's rename count is capped at the table size, so a count larger than KAIBS_MAX never
// makes the row searches read past kaibs_table.
int Busyo_Rows() {
    return std::min<int>(sys_joutai.general_renames, KAIBS_MAX);
}
int Siro_Rows() {
    return std::min<int>(sys_joutai.castle_renames, KAISR_MAX);
}

// The last row of the id among the first `rows` rows (searched from the end), -1 none.
template <typename Key>
int Last_Row(int rows, int id, Key key) {
    // Scanning from the end returns the highest row when an id has several, which is the row the
    // pending counts are measured back from.
    for (int r = rows - 1; r >= 0; --r) {
        if (key(r) == id)
            return r;
    }
    return -1;
}

// The row `pending` before the last one, when it still is one of the id's rows. The pending count
// comes from the scenario: one larger than the id's rows would point before the table or onto
// another's row, which is reported and gives none.
template <typename Key>
int Due_Row(int rows, int id, int pending, Key key, const char* where) {
    const int last = Last_Row(rows, id, key);
    if (last < 0)
        return -1;
    // Example: the general's rows are 3, 4 and 5 and two remain pending, so last is 5 and the due
    // row is 3. A pending count of 3 gives row 2; if that row belongs to another id, it is
    // reported and -1 returned.
    const int r = last - pending;
    if (pending < 0 || r < 0 || key(r) != id) {
        Debug_Trace_Out(where, id, pending);
        return -1;
    }
    return r;
}

int Kaibs_Key(int r) {
    return kaibs_table[r].general;
}
int Kaisr_Key(int r) {
    return kaisr_table[r].castle;
}

// The value of the row when it is not the keep value and is above the castle's.
template <typename T>
void Raise(T& field, T value, T keep) {
    // Fields only ever grow here. With the castle at 3, a row value of 5 sets 5 while 2 leaves 3,
    // and a row holding the keep value never changes the field.
    if (value != keep && value > field)
        field = value;
}

bool Same_Name(int16_t general, int row) {
    char now[NAMAE_TEXT_LEN] = {};
    char next[NAMAE_TEXT_LEN] = {};
    Namae_Text_Get(NAMAE_BUSHO, general, now);
    Namae_Text_Get(NAMAE_KAIBS, static_cast<int16_t>(row), next);
    return std::strcmp(now, next) == 0;
}

}  // namespace

int16_t Busyo_KaimeiRow_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_KaimeiRow_Get"))
        return -1;
    const int r =
        Due_Row(Busyo_Rows(), general, busho_table[general].rename_pending, Kaibs_Key, "Busyo_KaimeiRow_Get");
    // A row is due only when its year has come; a row for a later year gives -1 even though it is
    // next in line.
    return r >= 0 && kaibs_table[r].year <= sys.year ? static_cast<int16_t>(r) : int16_t{-1};
}

int16_t Siro_KaimeiRow_Get(int16_t castle) {
    if (!Siro_Check(castle, "Siro_KaimeiRow_Get"))
        return -1;
    const int r =
        Due_Row(Siro_Rows(), castle, siro_table[castle].rename_pending, Kaisr_Key, "Siro_KaimeiRow_Get");
    return r >= 0 && kaisr_table[r].year <= sys.year ? static_cast<int16_t>(r) : int16_t{-1};
}

bool Kaimei_Jiki_Hantei() {
    // p is 6 less the turn. At turn 2 it is 4, so one draw in four succeeds; at turn 5 or later it
    // is at most 1 and the rename is certain.
    const int p = 6 - sys.turn;
    // A turn past the year's last (only a broken record) counts as the last.
    if (p <= 1)
        return true;
    return plat::rand_next() % p == 0;
}

void Busyo_Kaimei_Seiri() {
    const int rows = Busyo_Rows();
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.rename_pending == -1)
            continue;
        // A general with a pending count but no row in the used part of the table is skipped.
        const int last = Last_Row(rows, g, Kaibs_Key);
        if (last < 0)
            continue;
        int e = b.rename_pending;
        for (;;) {
            // e counts the rows still ahead of the due row. Each pass looks at the due row r =
            // last - e and may consume it by lowering both e and the stored pending count.
            const int r = last - e;
            if (e < 0 || r < 0 || Kaibs_Key(r) != g) {
                Debug_Trace_Out("Busyo_Kaimei_Seiri", g, e);
                break;
            }
            const uint16_t year = kaibs_table[r].year;
            if (year < sys.year) {
                // An overdue row is dropped without renaming only when the row after it (r + 1,
                // still one of his rows because e > 0) is overdue too; the newest overdue row
                // stays for the normal rename.
                if (e > 0 && kaibs_table[r + 1].year < sys.year) {
                    --b.rename_pending;
                    --e;
                    continue;
                }
                // His final row is consumed, taking pending to -1, when it is overdue but its name
                // is already his.
                if (e <= 0 && Same_Name(g, r))
                    --b.rename_pending;
                break;
            }
            // A row of this year whose name he already bears is consumed, and the loop moves on to
            // the next row if one remains.
            if (year == sys.year && Same_Name(g, r)) {
                --b.rename_pending;
                if (e > 0) {
                    --e;
                    continue;
                }
            }
            break;
        }
    }
}

bool Busyo_Kaimei_Hantei(int16_t general, char* old) {
    if (!Busho_Check(general, "Busyo_Kaimei_Hantei") || busho_table[general].rename_pending == -1 ||
        Busyo_IsKatudou(general) != 1)
        return false;
    // The due row is found before the timing draw, so no random number is drawn for a general with
    // nothing due.
    const int16_t row = Busyo_KaimeiRow_Get(general);
    if (row == -1 || !Kaimei_Jiki_Hantei())
        return false;
    if (old != nullptr) {
        // The old name is taken before the exec overwrites it; the buffer is cleared over
        // KAIMEI_NAME_LEN bytes first.
        std::memset(old, 0, KAIMEI_NAME_LEN);
        Namae_Text_Get(NAMAE_BUSHO, general, old);
    }
    Busyo_Kaimei_Exec(general, row);
    return true;
}

void Busyo_Kaimei_Exec(int16_t general, int16_t row) {
    if (!Busho_Check(general, "Busyo_Kaimei_Exec") ||
        !Id_Check(row >= 0 && row < KAIBS_MAX, row, "Busyo_Kaimei_Exec"))
        return;
    busho& b = busho_table[general];
    std::memcpy(b.given_name, kaibs_table[row].given_name, BUSHO_NAME_LEN);
    std::memcpy(b.family_name, kaibs_table[row].family_name, BUSHO_NAME_LEN);
    // Reaching -1 marks every row as used, which makes both the decider and the catch-up skip him
    // from then on.
    if (b.rename_pending >= 0)
        --b.rename_pending;
}

bool Siro_Kaimei_Hantei(int16_t castle, char* old, uint8_t* kind) {
    if (!Siro_Check(castle, "Siro_Kaimei_Hantei"))
        return false;
    const siro& s = siro_table[castle];
    // Castles are not checked for activity; only abandoned castles and those with no pending rows
    // are passed over.
    if (s.abandoned != 0 || s.rename_pending == -1)
        return false;
    const int16_t row = Siro_KaimeiRow_Get(castle);
    if (row == -1 || !Kaimei_Jiki_Hantei())
        return false;
    if (old != nullptr) {
        std::memset(old, 0, KAIMEI_NAME_LEN);
        Namae_Text_Get(NAMAE_SIRO, castle, old);
    }
    Siro_Kaimei_Exec(castle, row, kind);
    return true;
}

void Siro_Kaimei_Exec(int16_t castle, int16_t row, uint8_t* kind) {
    if (!Siro_Check(castle, "Siro_Kaimei_Exec") ||
        !Id_Check(row >= 0 && row < KAISR_MAX, row, "Siro_Kaimei_Exec"))
        return;
    siro& s = siro_table[castle];
    const kaisr& k = kaisr_table[row];
    std::memcpy(s.name, k.name, SIRO_NAME_LEN);
    // The name is replaced outright, but the map, kind and maxima only rise; the port level treats
    // -1 as its keep value.
    Raise(s.terrain, k.terrain, KAISR_KEEP8);
    Raise(s.kind, k.kind, KAISR_KEEP8);
    Raise(s.fighting_capacity, k.fighting_capacity, KAISR_KEEP16);
    Raise(s.max_level, k.max_level, KAISR_KEEP8);
    Raise(s.max_kokudaka, k.max_kokudaka, KAISR_KEEP32);
    Raise(s.max_town, k.max_town, KAISR_KEEP16);
    Raise(s.port_level, k.port_level, int16_t{-1});
    if (kind != nullptr)
        *kind = k.change_kind;
    if (s.rename_pending >= 0)
        --s.rename_pending;
}
