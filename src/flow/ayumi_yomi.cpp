// The history viewer's reading of the history files.
#include "flow/ayumi_yomi.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "battle_rules/ayumi_kassen_kiroku.h"
#include "core/ayumi_joutai.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/kuni_types.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "data/data_kensa.h"
#include "platform/files.h"

namespace {

// A file's bytes counted in whole entries; 0 for a file that cannot be opened.
int64_t Whole_Bytes(const plat::File& f, int entry) {
    if (!f.ok())
        return 0;
    const int64_t size = f.size();
    return size <= 0 ? 0 : size - size % entry;
}

bool Entry_Read(plat::File& f, int64_t at, void* out, size_t bytes) {
    return at >= 0 && f.seek(at) && f.read(out, bytes) == bytes;
}

// The value check of an entry read whole: a damaged entry reads as the end of its file, and the
// player is told once per showing of the history.
bool Entry_Sound(const char* path, const kensa_record& kensa, const uint8_t* entry, int64_t at) {
    kensa_kekka kekka;
    if (DataKensa_Records(kensa, entry, 1, static_cast<int>(at / kensa.bytes), &kekka))
        return true;
    if (ayumi_sagyou.kowareta_tuuti == 0) {
        ayumi_sagyou.kowareta_tuuti = 1;
        DataKensa_Tuuti(path, kensa, kekka);
    }
    return false;
}

// One battle entry: its date and the record, which goes into ayumi_kassen.
struct kassen_entry {
    uint16_t year = 0;
    uint8_t turn = 0;
};
bool Kassen_Entry_Read(plat::File& f, int64_t at, kassen_entry* date) {
    std::array<uint8_t, AYUMI_KASSEN_ENTRY_BYTES> e{};
    if (!Entry_Read(f, at, e.data(), e.size()) ||
        !Entry_Sound(AYUMI_KASSEN_FILE, kensa_ayumi_kassen, e.data(), at))
        return false;
    std::memcpy(&date->year, e.data(), 2);
    date->turn = e[2];
    std::memcpy(&ayumi_kassen, e.data() + AYUMI_KASSEN_HEADER_BYTES, sizeof ayumi_kassen);
    return true;
}

// Only an entry's date, the record on screen kept.
bool Kassen_Date_Read(plat::File& f, int64_t at, kassen_entry* date) {
    std::array<uint8_t, AYUMI_KASSEN_HEADER_BYTES> e{};
    if (!Entry_Read(f, at, e.data(), e.size()))
        return false;
    std::memcpy(&date->year, e.data(), 2);
    date->turn = e[2];
    return true;
}

bool Kyou(const kassen_entry& d) {
    return d.year == sys.year && d.turn == sys.turn;
}

bool Later(const kassen_entry& d) {
    return d.year > sys.year || (d.year == sys.year && d.turn > sys.turn);
}

// The battle panel shows the first and the second of its two pictures by turns.
void Panel_Turn() {
    kassen.turn = kassen.turn == 1 ? 2 : 1;
}

int64_t Pos(double at) {
    return static_cast<int64_t>(at);
}

}  // namespace

int Ayumi_Turn_Read() {
    std::memset(ayumi_sagyou.flags, 0, sizeof ayumi_sagyou.flags);
    std::memset(ayumi_sagyou.dominant, 0xFF, sizeof ayumi_sagyou.dominant);
    plat::File f = plat::open_read(AYUMI_TURN_FILE);
    const int64_t size = Whole_Bytes(f, AYUMI_TURN_ENTRY_BYTES);
    int64_t pos = Pos(ayumi_sagyou.turn_pos);
    bool damaged = false;
    if (pos >= 0 && pos < size) {
        std::array<uint8_t, AYUMI_TURN_ENTRY_BYTES> e{};
        const bool read = Entry_Read(f, pos, e.data(), e.size());
        damaged = read && !Entry_Sound(AYUMI_TURN_FILE, kensa_ayumi_turn, e.data(), pos);
        if (read && !damaged) {
            // The game is over: the calendar and the house names hold the replayed turn.
            std::memcpy(&sys.year, e.data(), 2);
            sys.turn = e[2];
            std::memcpy(ayumi_sagyou.flags, e.data() + AYUMI_TURN_FLAGS_AT, sizeof ayumi_sagyou.flags);
            std::memcpy(ayumi_sagyou.dominant, e.data() + AYUMI_TURN_DOMINANT_AT,
                        sizeof ayumi_sagyou.dominant);
            for (int h = 0; h < AYUMI_DAIMYOUK_MAX; ++h)
                std::memcpy(daimyouk_table[h].name, e.data() + AYUMI_TURN_NAMES_AT + h * AYUMI_NAME_LEN,
                            AYUMI_NAME_LEN);
            pos += AYUMI_TURN_ENTRY_BYTES;
            ayumi_sagyou.turn_pos = static_cast<double>(pos);
        }
    }
    f.close();
    ayumi_joutai.left_pressed = 0;
    ayumi_joutai.right_pressed = 0;
    ayumi_joutai.saved_year = sys.year;
    ayumi_joutai.saved_turn = sys.turn;
    // A position at or past the end ends the playback (a position beyond it would never reach it),
    // and so does a damaged entry.
    return !damaged && pos >= 0 && pos < size ? 1 : 0;
}

int Ayumi_Kassen_Read() {
    plat::File f = plat::open_read(AYUMI_KASSEN_FILE);
    const int64_t size = Whole_Bytes(f, AYUMI_KASSEN_ENTRY_BYTES);
    if (ayumi_joutai.battle_file_end == 0)
        ayumi_joutai.battle_file_end = static_cast<double>(size);
    const int64_t pos = Pos(ayumi_sagyou.battle_pos);
    kassen_entry date;
    if (pos >= 0 && pos < size && Kassen_Entry_Read(f, pos, &date) && Kyou(date)) {
        ayumi_sagyou.battle_pos = static_cast<double>(pos + AYUMI_KASSEN_ENTRY_BYTES);
        Panel_Turn();
        return 1;
    }
    // An entry of a later date waits for its turn.
    kassen.turn = 0;
    return 0;
}

int Ayumi_KassenPage_Read(int direction) {
    plat::File f = plat::open_read(AYUMI_KASSEN_FILE);
    const int64_t size = Whole_Bytes(f, AYUMI_KASSEN_ENTRY_BYTES);
    const int64_t pos = Pos(ayumi_sagyou.battle_pos);
    // The position stands just after the entry on screen.
    const int64_t at = direction == 0 ? pos - 2 * AYUMI_KASSEN_ENTRY_BYTES : pos;
    kassen_entry date;
    if (at < 0 || at + AYUMI_KASSEN_ENTRY_BYTES > size || !Kassen_Entry_Read(f, at, &date))
        return 1;
    ayumi_sagyou.battle_pos = static_cast<double>(at + AYUMI_KASSEN_ENTRY_BYTES);
    Panel_Turn();
    sys.year = date.year;
    sys.turn = date.turn;
    return 1;
}

void Ayumi_KassenCount_Get() {
    plat::File f = plat::open_read(AYUMI_KASSEN_FILE);
    const int64_t size = Whole_Bytes(f, AYUMI_KASSEN_ENTRY_BYTES);
    int64_t pos = 0;
    kassen_entry date;
    while (pos < size && Kassen_Date_Read(f, pos, &date) && !Later(date))
        pos += AYUMI_KASSEN_ENTRY_BYTES;
    ayumi_sagyou.battle_pos = static_cast<double>(pos);
}

void Ayumi_KuniDaimyouk_List(int8_t province) {
    // The first id list of the command work record holds the houses.
    constexpr int kListed = AYUMI_DAIMYOUK_MAX;
    constexpr int16_t kRowCap = 8;
    std::fill(std::begin(siji_sagyou.castle_list), std::begin(siji_sagyou.castle_list) + kListed,
              int16_t{-1});
    int16_t count = 0;
    if (Kuni_Id_Valid(province)) {
        for (int h = 0; h < AYUMI_DAIMYOUK_MAX; ++h) {
            if (ayumi_sagyou.flags[h][province] == 1)
                siji_sagyou.castle_list[count++] = static_cast<int16_t>(h);
        }
    }
    siji_sagyou.castle_count = count < kRowCap ? count : kRowCap;
    siji_sagyou.castle_top = 0;
}
