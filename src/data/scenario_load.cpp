#include "data/scenario_load.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/engun_haken.h"
#include "core/final_battle.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "core/teban_junban.h"
#include "data/data_kensa.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

constexpr char kBoxTitle[] = "覇道連環IV";

// The number of scenarios offered lives in the first row mark of the command work record, the
// scenario chosen on the new-game screen in the first entry of its general list.
uint8_t& Scenario_Kazu() {
    return siji_sagyou.gyou_sentaku[0];
}

void Scenario_Path(char* out, size_t size, int n, const char* file) {
    std::snprintf(out, size, "rhgs%d\\%s", n, file);
}

// Reads a whole table file. A missing file leaves the table as it was; a file shorter than the
// table zero-fills what it does not cover.
void Table_File_Read(const char* path, void* table, size_t bytes) {
    plat::File f = plat::open_read(path);
    if (!f)
        return;
    const size_t got = f.read(table, bytes);
    if (got < bytes)
        std::memset(static_cast<char*>(table) + got, 0, bytes - got);
}

// The value check of the records just read; a damaged one is named to the player.
bool Table_Check(const char* path, const kensa_record& kensa, const void* table, int records) {
    kensa_kekka kekka;
    if (DataKensa_Records(kensa, table, records, 0, &kekka))
        return true;
    DataKensa_Tuuti(path, kensa, kekka);
    return false;
}

// Reads the rename records of one file into the table, at most `capacity` of them, and checks
// them. The record count comes from the file size. -1 when a record read is damaged (named to the
// player), else how many have a due year.
template <typename T>
int Kaimei_File_Read(const char* path, T* table, int capacity, const kensa_record& kensa) {
    const int64_t size = plat::file_size(path);
    if (size <= 0)
        return 0;
    int64_t records = size / static_cast<int64_t>(sizeof(T));
    if (records > capacity)
        records = capacity;  // longer files are cut at the table's size
    plat::File f = plat::open_read(path);
    if (!f)
        return 0;
    int count = 0;
    for (int64_t i = 0; i < records; ++i) {
        T& r = table[i];
        const size_t got = f.read(&r, sizeof r);
        if (got < sizeof r)
            std::memset(reinterpret_cast<char*>(&r) + got, 0, sizeof r - got);
        if (r.year != 0)
            ++count;
    }
    if (!Table_Check(path, kensa, table, static_cast<int>(records)))
        return -1;
    return count;
}

// Reads the lines of a text file one at a time. CRLF and LF line ends read the same.
class Comment_Reader {
public:
    explicit Comment_Reader(plat::File& f) : f_(f) {}

    // Takes the next line and keeps at most `width` bytes of it, whole characters only; the rest
    // of a longer line is skipped, never read as the next line. The line end is cut; a last line
    // without one loses its last character instead, as the game always read them. False when the
    // file has no more lines.
    bool Line_Take(char* slot, int width) {
        int c = Get();
        if (c < 0)
            return false;
        // Enough of the line to cut it at the slot's width and to see its last character.
        char line[SYSCMT_SETUMEI_LEN + 4];
        int length = 0;
        bool longer = false;
        bool line_end = false;
        for (; c >= 0; c = Get()) {
            if (c == '\n') {
                line_end = true;
                break;
            }
            if (length < static_cast<int>(sizeof line))
                line[length++] = static_cast<char>(c);
            else
                longer = true;
        }
        if (line_end && !longer && length > 0 && line[length - 1] == '\r')
            --length;
        int kept = 0;
        int last = 0;  // length before the last character
        for (int i = 0; i < length;) {
            last = i;
            i += static_cast<int>(plat::cp932_char_len(std::string_view(line, static_cast<size_t>(length)),
                                                       static_cast<size_t>(i)));
            if (i <= width)
                kept = i;
        }
        if (!line_end && !longer && kept > last)
            kept = last;
        std::memcpy(slot, line, static_cast<size_t>(kept));
        return true;
    }

private:
    int Get() {
        if (pos_ == len_) {
            len_ = f_.read(buf_, sizeof buf_);
            pos_ = 0;
            if (len_ == 0)
                return -1;
        }
        return static_cast<unsigned char>(buf_[pos_++]);
    }

    plat::File& f_;
    char buf_[512];
    size_t pos_ = 0;
    size_t len_ = 0;
};

}  // namespace

void Scenario_Table_Clear() {
    Table_Registry_Reset(kuni_table);
    Table_Registry_Reset(siro_table);
    Table_Registry_Reset(daimyouk_table);
    Table_Registry_Reset(bushog_table);
    Table_Registry_Reset(busho_table);
    Table_Registry_Reset(&sys);
    Table_Registry_Reset(suiiki_table);
    // A new game's battle phases find no army of an earlier game, and its turns no acting order,
    // candidate lists, sorties, reinforcements, castle marks or final-battle camps of one: the
    // acting order of an earlier game changed the order the same seed gives.
    const void* const kLastGame[] = {
        gun_slot_table,    syutujin_table, &teban_junban, &teban_junban_senryaku, &siji_kouho,
        senryaku_syutujin, engun_haken,    siro_mark,     &kessen_jin_sentaku,    &tougun_daimyou};
    for (const void* table : kLastGame)
        Table_Registry_Reset(table);
    // The stage thresholds the cleared scenario record held are drawn again.
    sys_joutai.budget_drawn = 0;
    sys_joutai.player_house = -1;
    sys_joutai.reserved_62 = -1;
    sys_joutai.start_general = -1;
}

int Scenario_Pack_Check() {
    char head[SCENARIO_PACK_HEAD_LEN] = {};
    plat::File f = plat::open_read("Qov4s.dll");
    if (f)
        f.read(head, sizeof head);
    if (std::memcmp(head, kScenarioPackHead, SCENARIO_PACK_HEAD_LEN) == 0) {
        Scenario_Kazu() = SCENARIO_OFFERED;
        return 1;
    }
    plat::message_box("シナリオ総本数が取得できませんでした", kBoxTitle, plat::Buttons::Ok, plat::Icon::None,
                      true);
    return 0;
}

int Scenario_Comment_Load(int n) {
    if (n < 1 || n > SCENARIO_OFFERED) {
        Debug_Trace_Out("Scenario_Comment_Load", n, 0);
        return 0;
    }
    char path[32];
    Scenario_Path(path, sizeof path, n, "syscmt.dat");
    plat::File f = plat::open_read(path);
    if (!f)
        return 0;
    const int k = n - 1;
    std::memset(syscmt.title[k], 0, sizeof syscmt.title[k]);
    std::memset(syscmt.setumei[k], 0, sizeof syscmt.setumei[k]);
    Comment_Reader reader(f);
    if (reader.Line_Take(syscmt.title[k], SYSCMT_TITLE_LEN)) {
        for (auto& line : syscmt.setumei[k]) {
            if (!reader.Line_Take(line, SYSCMT_SETUMEI_LEN))
                break;
        }
    }
    return 1;
}

int Scenario_Kaimei_Load(int n) {
    sys_joutai.castle_renames = 0;
    sys_joutai.general_renames = 0;
    if (n < 1 || n > SCENARIO_MAX) {
        Debug_Trace_Out("Scenario_Kaimei_Load", n, 0);
        return 1;
    }
    char path[32];
    Scenario_Path(path, sizeof path, n, "kaisr.dat");
    const int castles = Kaimei_File_Read(path, kaisr_table, KAISR_MAX, kensa_kaisr);
    if (castles < 0)
        return 0;
    sys_joutai.castle_renames = static_cast<uint8_t>(castles);
    Scenario_Path(path, sizeof path, n, "kaibs.dat");
    const int generals = Kaimei_File_Read(path, kaibs_table, KAIBS_MAX, kensa_kaibs);
    if (generals < 0)
        return 0;
    sys_joutai.general_renames = static_cast<uint8_t>(generals);
    return 1;
}

int Scenario_Files_Read(int n) {
    if (n < 1 || n > SCENARIO_MAX) {
        Debug_Trace_Out("Scenario_Files_Read", n, 0);
        return 0;
    }
    struct Entry {
        const char* file;
        void* table;
        size_t bytes;
        const kensa_record& kensa;
    };
    const Entry files[] = {
        {"sys.dat", &sys, sizeof sys, kensa_sys},
        {"kuni.dat", kuni_table, sizeof kuni_table, kensa_kuni},
        {"siro.dat", siro_table, sizeof siro_table, kensa_siro},
        {"daimyouk.dat", daimyouk_table, sizeof daimyouk_table, kensa_daimyouk},
        {"bushog.dat", bushog_table, sizeof bushog_table, kensa_bushog},
        {"busho.dat", busho_table, sizeof busho_table, kensa_busho},
        {"kans.dat", kans_table, sizeof kans_table, kensa_kans},
    };
    // Each file is checked as it is read: a record it does not hold whole reads as zeros and is
    // checked as such.
    char path[32];
    for (const Entry& e : files) {
        Scenario_Path(path, sizeof path, n, e.file);
        Table_File_Read(path, e.table, e.bytes);
        if (!Table_Check(path, e.kensa, e.table, static_cast<int>(e.bytes / e.kensa.bytes)))
            return 0;
    }
    if (Scenario_Kaimei_Load(n) == 0)
        return 0;
    Scenario_Path(path, sizeof path, n, "suiiki.dat");
    Table_File_Read(path, suiiki_table, sizeof suiiki_table);
    if (!Table_Check(path, kensa_suiiki, suiiki_table, SUIIKI_MAX))
        return 0;
    sys_joutai.scenario_no = static_cast<int8_t>(n);
    return 1;
}

int Scenario_Bangou_Select() {
    switch (Scenario_Kazu()) {
        case 3: {
            const int chosen = siji_sagyou.busyo_list[0];
            return chosen >= 1 && chosen <= 4 ? chosen : 5;
        }
        case 2:
            return gamen_kirikae.target_code == KIRIKAE_SCENARIO_LOAD ? 1 : 2;
        default:
            return 0;
    }
}
