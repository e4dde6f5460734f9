// The saved-game file of a slot and its directory record: the save, written whole beside the old
// file and renamed over it, and the load, read and checked whole before anything of the running
// game changes.
#include "flow/save_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/engun_haken.h"
#include "core/final_battle.h"
#include "core/gaikou_timer.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/jikoku_list.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/ongaku_settei.h"
#include "core/rule_settei.h"
#include "core/save_file_types.h"
#include "core/save_yobi.h"
#include "core/senryaku_kouho.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sinario_file.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "core/table_registry.h"
#include "core/teban_junban.h"
#include "data/data_kensa.h"
#include "data/data_syuufuku.h"
#include "data/scenario_load.h"
#include "flow/gazou_set.h"
#include "flow/save_slot_path.h"
#include "gfx/gamen_device.h"
#include "gfx/gamen_kept.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/random.h"
#include "sound/ongaku.h"
#include "update_rules/kousin_turn.h"

namespace {

constexpr char kSinarioPath[] = "Save\\sinario.dll";
constexpr size_t kSinarioBytes = sizeof sinario_file;
constexpr size_t kSinarioRecordBytes = sizeof(sinario_slot);

// The menu groups whose availability a load into the armaments phase computes, in order.
constexpr int kGunbiMenuGroups[] = {0, 1, 2, 11, 12, 13, 14};

const save_file_part kHead[] = {
    {"map_gamen.current_province", &map_gamen.current_province, sizeof map_gamen.current_province},
    {"siji_sentaku", &siji_sentaku, sizeof siji_sentaku},
    {"sys", &sys, sizeof sys},
    {"gamen_work", &gamen_work, sizeof gamen_work},
    {"rule_settei", &rule_settei, sizeof rule_settei},
    {"sys_joutai", &sys_joutai, sizeof sys_joutai},
};

const save_chunk_table kChunks[] = {
    {"kuni_table", kuni_table, KUNI_MAX, sizeof(kuni), 10},
    {"siro_table", siro_table, SIRO_MAX, sizeof(siro), 100},
    {"daimyouk_table", daimyouk_table, DAIMYOUK_MAX, sizeof(daimyouk), 20},
    {"bushog_table", bushog_table, BUSHOG_MAX, sizeof(bushog), 150},
    {"busho_table", busho_table, BUSHO_MAX, sizeof(busho), 500},
    {"suiiki_table", suiiki_table, SUIIKI_MAX, sizeof(suiiki), 4},
    {"siro_mark", siro_mark, kSiroMarkCount, sizeof(siro_mark_rec), 100},
    {"gun_slot_table", gun_slot_table, kGunSlotBlockCount, sizeof(gun_slot_block), 10},
    {"syutujin_table", syutujin_table, kSyutujinCount, sizeof(syutujin), 100},
    {"save_yobi_table", save_yobi_table, kSaveYobiCount, sizeof(save_yobi_rec), 10},
    {"engun_haken", engun_haken, kEngunHakenCount, sizeof(engun_haken_rec), 10},
};

const save_file_part kTail[] = {
    {"teban_junban", teban_junban.data(), sizeof teban_junban},
    {"siji_kouho", &siji_kouho, sizeof siji_kouho},
    {"kaisr_table", kaisr_table, sizeof kaisr_table},
    {"kaibs_table", kaibs_table, sizeof kaibs_table},
    {"kans_table", kans_table, sizeof kans_table},
    {"jikoku_list.count", &jikoku_list.count, sizeof jikoku_list.count},
    {"jikoku_list.kuni", jikoku_list.kuni, sizeof jikoku_list.kuni},
    {"ongaku_settei", &ongaku_settei, sizeof ongaku_settei},
    {"kassen_skip_flag", &kassen_skip_flag, sizeof kassen_skip_flag},
    {"senryaku_syutujin", senryaku_syutujin, sizeof senryaku_syutujin},
    {"teban_junban_senryaku", teban_junban_senryaku.data(), sizeof teban_junban_senryaku},
    {"kessen_jin_sentaku", &kessen_jin_sentaku, sizeof kessen_jin_sentaku},
    {"tougun_daimyou", &tougun_daimyou, sizeof tougun_daimyou},
};

// The value check of the parts that hold records, by the table they fill: every field that
// indexes a table or bounds a loop (data_kensa_tables.cpp). The other parts are rebuilt by a load
// or hold no index.
struct save_kensa {
    const void* data;
    const kensa_record& kensa;
    size_t bytes;  // the whole table
};
const save_kensa kKensa[] = {
    {&sys, kensa_sys, sizeof sys},
    {&rule_settei, kensa_rule_settei, sizeof rule_settei},
    {&sys_joutai, kensa_sys_joutai, sizeof sys_joutai},
    {kuni_table, kensa_kuni, sizeof kuni_table},
    {siro_table, kensa_siro, sizeof siro_table},
    {daimyouk_table, kensa_daimyouk, sizeof daimyouk_table},
    {bushog_table, kensa_bushog, sizeof bushog_table},
    {busho_table, kensa_busho, sizeof busho_table},
    {suiiki_table, kensa_suiiki, sizeof suiiki_table},
    {gun_slot_table, kensa_gun_slot, sizeof gun_slot_table},
    {engun_haken, kensa_engun_haken, sizeof engun_haken},
    {teban_junban.data(), kensa_teban, sizeof teban_junban},
    {kaisr_table, kensa_kaisr, sizeof kaisr_table},
    {kaibs_table, kensa_kaibs, sizeof kaibs_table},
    {kans_table, kensa_kans, sizeof kans_table},
    {&ongaku_settei, kensa_ongaku_settei, sizeof ongaku_settei},
    {senryaku_syutujin, kensa_senryaku_syutujin, sizeof senryaku_syutujin},
    {teban_junban_senryaku.data(), kensa_teban, sizeof teban_junban_senryaku},
};

// The first value of the file found outside its range, and its record kind.
struct SaveKowareta {
    const kensa_record* kensa = nullptr;
    kensa_kekka kekka;
};

// Checks the records of a part (`bytes` of them) as the file holds them, the first numbered
// `first`. False at a value outside its range, which goes to *out.
bool Part_Values_Check(const void* table, const uint8_t* src, size_t bytes, int first, SaveKowareta* out) {
    for (const save_kensa& k : kKensa) {
        if (k.data != table)
            continue;
        const int count = static_cast<int>(bytes / k.kensa.bytes);
        if (DataKensa_Records(k.kensa, src, count, first, &out->kekka))
            return true;
        out->kensa = &k.kensa;
        return false;
    }
    return true;
}

// The record sizes are the file format: a record that grows breaks every saved game.
constexpr size_t Parts_Bytes(std::span<const save_file_part> parts) {
    size_t n = 0;
    for (const save_file_part& p : parts)
        n += p.bytes;
    return n;
}
static_assert(sizeof map_gamen.current_province + sizeof(siji_sentaku_rec) + sizeof(sys_record) +
                  sizeof(gamen_work_rec) + sizeof(rule_settei_rec) + sizeof(sys_joutai_rec) +
                  2 * kSaveSignatureLen ==
              kSaveHeadBytes);
static_assert(sizeof teban_junban + sizeof(siji_kouho_rec) + sizeof kaisr_table + sizeof kaibs_table +
                  sizeof kans_table + kJikokuListSavedBytes + sizeof(ongaku_settei_rec) +
                  sizeof kassen_skip_flag + sizeof senryaku_syutujin + sizeof teban_junban_senryaku +
                  sizeof kessen_jin_sentaku + sizeof tougun_daimyou ==
              kSaveTailBytes);
static_assert(sizeof kuni_table + sizeof siro_table + sizeof daimyouk_table + sizeof bushog_table +
                  sizeof busho_table + sizeof suiiki_table + sizeof siro_mark + sizeof gun_slot_table +
                  sizeof syutujin_table + sizeof save_yobi_table + sizeof engun_haken ==
              kSaveChunkRecordBytes);
static_assert(sizeof(kuni) == 56 && sizeof(siro) == 272 && sizeof(daimyouk) == 4024 &&
              sizeof(bushog) == 144 && sizeof(busho) == 192 && sizeof(suiiki) == 115 &&
              sizeof(siro_mark_rec) == 6 && sizeof(gun_slot_block) == 2342 && sizeof(syutujin) == 74 &&
              sizeof(save_yobi_rec) == 74 && sizeof(engun_haken_rec) == 18);
static_assert(offsetof(jikoku_list_rec, kuni) == sizeof jikoku_list.count &&
              sizeof jikoku_list.count + sizeof jikoku_list.kuni == kJikokuListSavedBytes);
static_assert(kSinarioBytes == 448);
static_assert(std::size(kChunks) == kSaveChunkTables);

// The directory's bytes as the file holds them, and the file's size (0 when it is missing): a
// missing file reads as zeros, a short one is zero-filled. False when the file exists and cannot
// be read.
bool Sinario_Bytes_Read(uint8_t (&bytes)[kSinarioBytes], int64_t& size) {
    std::memset(bytes, 0, sizeof bytes);
    size = 0;
    if (!plat::file_exists(kSinarioPath))
        return true;
    plat::File f = plat::open_read(kSinarioPath);
    if (!f) {
        Debug_Trace_Out("Sinario_Bytes_Read", 0, 0);
        return false;
    }
    size = f.size();
    f.read(bytes, sizeof bytes);
    if (f.failed() || size < 0) {
        std::memset(bytes, 0, sizeof bytes);
        size = 0;
        Debug_Trace_Out("Sinario_Bytes_Read", 1, 0);
        return false;
    }
    return true;
}

// Whether a directory of `size` bytes holds the slot's record as a save wrote it: a save writes
// whole records (a directory grown a slot at a time holds those up to the last slot saved, eight
// at most), the slot's among them, and a record it writes carries the game's year, never 0. A
// slot file beside a record that is not so has no record the slot screen can show.
bool Sinario_Kiroku_Yomeru(int64_t size, const sinario_slot& r, int slot) {
    const auto bytes = static_cast<uint64_t>(size);
    return size >= 0 && bytes % kSinarioRecordBytes == 0 && bytes <= kSinarioBytes &&
           bytes >= static_cast<uint64_t>(slot + 1) * kSinarioRecordBytes && r.year != 0;
}

// ---- writing ----------------------------------------------------------------------------------

struct SaveWriter {
    plat::File& file;
    bool ok = true;

    void Put(const void* data, size_t bytes) {
        if (ok && file.write(data, bytes) != bytes)
            ok = false;
    }
    void Signature(const char* text) {
        char field[kSaveSignatureLen] = {};
        std::copy_n(text, std::min(std::strlen(text), sizeof field), field);
        Put(field, sizeof field);
    }
};

// The chunk passes: per pass, per table still incomplete, a drawn count and that many records.
void Chunks_Write(SaveWriter& w) {
    int done[std::size(kChunks)] = {};
    bool left = true;
    while (left && w.ok) {
        left = false;
        for (size_t t = 0; t < std::size(kChunks); ++t) {
            const save_chunk_table& c = kChunks[t];
            if (done[t] >= c.count)
                continue;
            const int n = std::min(plat::rand_next() % c.draw_k, c.count - done[t]);
            const uint16_t count = static_cast<uint16_t>(n);
            w.Put(&count, sizeof count);
            w.Put(static_cast<const uint8_t*>(c.data) + static_cast<size_t>(done[t]) * c.record_bytes,
                  static_cast<size_t>(n) * c.record_bytes);
            done[t] += n;
            left = left || done[t] < c.count;
        }
    }
}

// The slot file whole into its temporary file, added to the save's set; its last-write times into
// `times` (the directory record carries them).
bool Slot_File_Write(const std::string& path, plat::ReplaceSet& set, plat::FileTimes& times) {
    plat::File f = plat::open_write(path, plat::WriteMode::Replace);
    if (!f) {
        Debug_Trace_Out("Save_Slot_Write: open", 0, 0);
        return false;
    }
    SaveWriter w{f};
    w.Signature(kSaveSignature1);
    w.Signature(kSaveSignature2);
    for (const save_file_part& p : kHead)
        w.Put(p.data, p.bytes);
    Chunks_Write(w);
    for (const save_file_part& p : kTail)
        w.Put(p.data, p.bytes);
    if (!w.ok) {
        Debug_Trace_Out("Save_Slot_Write: write", 0, 0);
        return false;  // the temporary file goes with f; the old slot file stays
    }
    // The rename keeps the times of the last write.
    const std::optional<plat::FileTimes> t = f.times();
    if (!t) {
        Debug_Trace_Out("Save_Slot_Write: times", 0, 0);
        return false;
    }
    times = *t;
    if (!set.add(std::move(f))) {
        Debug_Trace_Out("Save_Slot_Write: commit", 0, 0);
        return false;
    }
    return true;
}

// The head's family name stored backwards: its 8 bytes reversed, then two NULs.
void Family_Name_Reversed(char (&out)[10]) {
    std::memset(out, 0, sizeof out);
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(house)) {
        Debug_Trace_Out("Save_Slot_Write: house", house, 0);
        return;
    }
    const int16_t head = daimyouk_table[house].head;
    if (!Busho_Id_Valid(head)) {
        Debug_Trace_Out("Save_Slot_Write: head", house, head);
        return;
    }
    const char* name = busho_table[head].family_name;
    for (int i = 0; i < BUSHO_NAME_LEN; ++i)
        out[i] = name[BUSHO_NAME_LEN - 1 - i];
}

// Record N rebuilt from the slot file's times and the game, the other seven as the file holds
// them (the slot screen's memory holds the names turned round), into the directory's temporary
// file, added to the save's set.
bool Sinario_Record_Write(int slot, const plat::FileTimes& times, plat::ReplaceSet& set) {
    uint8_t bytes[kSinarioBytes];
    int64_t size = 0;
    if (!Sinario_Bytes_Read(bytes, size))
        return false;
    sinario_slot r;
    std::memcpy(&r, bytes + slot * sizeof r, sizeof r);
    r.time_utc = times.ft_utc;
    r.time_local = times.ft_local;
    r.dos_date = times.dos_date;
    r.dos_time = times.dos_time;
    r.year = sys.year;
    r.turn = sys.turn;
    r.house = sys_joutai.player_house;
    r.rank = Daimyouk_Id_Valid(r.house) ? daimyouk_table[r.house].rank : 0;
    Family_Name_Reversed(r.family_name);
    r.state =
        sys_joutai.second_strategy != 0 ? kSinarioStateKassen : static_cast<uint8_t>(sys_joutai.return_state);
    std::memcpy(bytes + slot * sizeof r, &r, sizeof r);
    plat::File f = plat::open_write(kSinarioPath, plat::WriteMode::Replace);
    if (!f || f.write(bytes, sizeof bytes) != sizeof bytes || !set.add(std::move(f))) {
        Debug_Trace_Out("Save_Slot_Write: directory", slot, 0);
        return false;
    }
    return true;
}

// ---- reading ----------------------------------------------------------------------------------

// A saved-game file in memory, read front to back; every read is checked against its end.
struct SaveReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool Has(size_t bytes) const { return bytes <= size - at; }
    const uint8_t* Take(size_t bytes) {
        const uint8_t* p = data + at;
        at += bytes;
        return p;
    }
};

bool Signature_Matches(const uint8_t* field, const char* text) {
    const char* f = reinterpret_cast<const char*>(field);
    const size_t len = strnlen(f, kSaveSignatureLen);
    return len == std::strlen(text) && std::memcmp(f, text, len) == 0;
}

bool House_Or_None(int8_t house) {
    return house == -1 || Daimyouk_Id_Valid(house);
}

// The game states a loaded game may continue in: those the system pop-up saves from, whose screens
// take the game on from where it stood (0 reads as the update phase). A save of any other state
// (a battle, a siege, the final battle's set-up, the end of a turn) would leave the game on a
// screen that never moves, and is refused like any damaged file.
bool Game_State_Loadable(int8_t state) {
    constexpr int8_t kStates[] = {0,
                                  GAME_STATE_KOUSIN,
                                  GAME_STATE_NAISEI,
                                  GAME_STATE_GAIKOU,
                                  GAME_STATE_GUNBI,
                                  GAME_STATE_SENRYAKU,
                                  GAME_STATE_KASSEN_GUNSLOT,
                                  GAME_STATE_SENRYAKU_GO};
    return std::find(std::begin(kStates), std::end(kStates), state) != std::end(kStates);
}

// A record of the head as the file at `file` holds it (the head is there whole).
template <typename T>
T Head_Record(const uint8_t* file, const T& record) {
    size_t at = 2 * kSaveSignatureLen;
    for (const save_file_part& p : kHead) {
        if (p.data == &record)
            break;
        at += p.bytes;
    }
    T r;
    std::memcpy(&r, file + at, sizeof r);
    return r;
}

// The fields of the head the shell uses at once: the houses of the system record, the map's
// province and the point the game continues from.
bool Head_Indices_Valid(const uint8_t* head) {
    const sys_joutai_rec s = Head_Record(head, sys_joutai);
    const uint8_t province = head[2 * kSaveSignatureLen];
    if (province >= KUNI_MAX) {
        Debug_Trace_Out("Save_Slot_Load: province", province, 0);
        return false;
    }
    if (!House_Or_None(s.player_house) || !House_Or_None(s.acting_house) || !House_Or_None(s.partner_house) ||
        !House_Or_None(s.opposing_house)) {
        Debug_Trace_Out("Save_Slot_Load: house", s.player_house, s.acting_house);
        return false;
    }
    if ((s.return_scene != 0 && s.return_scene != SCENE_GAME) || !Game_State_Loadable(s.return_state)) {
        Debug_Trace_Out("Save_Slot_Load: return point", s.return_scene, s.return_state);
        return false;
    }
    return true;
}

// Walks the file: with `commit` false it only checks that every part is there, every count fits
// the records still missing and every value lies in its range (a value that does not goes to
// *kowareta); with `commit` true (after a check passed) it copies the records into their tables,
// keeping the running program's handles and fonts of the system record.
bool Save_File_Walk(SaveReader r, bool commit, SaveKowareta* kowareta) {
    if (!r.Has(kSaveHeadBytes))
        return false;
    const uint8_t* head = r.Take(2 * kSaveSignatureLen);
    if (!commit && (!Signature_Matches(head, kSaveSignature1) ||
                    !Signature_Matches(head + kSaveSignatureLen, kSaveSignature2))) {
        Debug_Trace_Out("Save_Slot_Load: signature", 0, 0);
        return false;
    }
    if (!commit && !Head_Indices_Valid(head))
        return false;
    for (const save_file_part& p : kHead) {
        const uint8_t* src = r.Take(p.bytes);
        if (!commit) {
            if (!Part_Values_Check(p.data, src, p.bytes, 0, kowareta))
                return false;
            continue;
        }
        if (p.data == &sys_joutai) {
            // The handles and fonts belong to the running program.
            std::memcpy(reinterpret_cast<uint8_t*>(&sys_joutai) + kSysJoutaiProgramBytes,
                        src + kSysJoutaiProgramBytes, sizeof sys_joutai - kSysJoutaiProgramBytes);
        } else {
            std::memcpy(p.data, src, p.bytes);
        }
    }
    int done[std::size(kChunks)] = {};
    bool left = true;
    while (left) {
        left = false;
        for (size_t t = 0; t < std::size(kChunks); ++t) {
            const save_chunk_table& c = kChunks[t];
            if (done[t] >= c.count)
                continue;
            uint16_t n = 0;
            if (!r.Has(sizeof n)) {
                Debug_Trace_Out("Save_Slot_Load: cut in a count", static_cast<int>(t), done[t]);
                return false;
            }
            std::memcpy(&n, r.Take(sizeof n), sizeof n);
            const size_t bytes = static_cast<size_t>(n) * c.record_bytes;
            if (n > c.count - done[t] || !r.Has(bytes)) {
                Debug_Trace_Out("Save_Slot_Load: records", static_cast<int>(t), n);
                return false;
            }
            const uint8_t* src = r.Take(bytes);
            if (commit)
                std::memcpy(static_cast<uint8_t*>(c.data) + static_cast<size_t>(done[t]) * c.record_bytes,
                            src, bytes);
            else if (!Part_Values_Check(c.data, src, bytes, done[t], kowareta))
                return false;
            done[t] += n;
            left = left || done[t] < c.count;
        }
    }
    if (!r.Has(kSaveTailBytes)) {
        Debug_Trace_Out("Save_Slot_Load: tail", 0, 0);
        return false;
    }
    for (const save_file_part& p : kTail) {
        const uint8_t* src = r.Take(p.bytes);
        if (commit)
            std::memcpy(p.data, src, p.bytes);
        else if (!Part_Values_Check(p.data, src, p.bytes, 0, kowareta))
            return false;
    }
    // Bytes after the tail belong to no part of the format: they are the end of a longer earlier
    // save of the slot, and saves differ in length by whole 16-bit counts only, so an odd number of
    // them is damage.
    const size_t after = r.size - r.at;
    if (after % 2 != 0) {
        Debug_Trace_Out("Save_Slot_Load: after the tail", static_cast<int>(after), 0);
        return false;
    }
    return true;
}

void Bgm_Stop() {
    ongaku_settei.changing = 1;
    if (ongaku_settei.sound_on == 1)
        ongaku_calls.bgm_stop();
    ongaku_settei.changing = 0;
}

// A general-rename name that ends in the lead byte of a double-byte character without its trail
// loses that byte; a name of half-width characters keeps every byte.
void Kaibs_Name_Mend(char (&name)[KAIBS_NAME_LEN]) {
    const std::string_view text(name, strnlen(name, sizeof name));
    const size_t whole = plat::cp932_cut(text, sizeof name);
    if (whole < text.size())
        std::memset(name + whole, 0, sizeof name - whole);
}

// Steps 8 to 15 of a load: the map view, the mends, the lists and the music of the game the
// tables now hold. False when a picture failed (the window has gone).
bool Loaded_Game_Prepare(int slot) {
    siji_sentaku.dialog_open = 0;
    Table_Registry_Reset(&gaikou_timer);
    if (Gazou_Map2_Load() == 0)
        return false;
    map_gamen.road_colour_flag = 1;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    const int loaded = Gazou_ZenkokuMap_Load();
    map_gamen.road_colour_flag = 0;
    if (loaded == 0)
        return false;
    std::memset(&system_popup, 0, sizeof system_popup);
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    for (kaibs& k : kaibs_table) {
        Kaibs_Name_Mend(k.family_name);
        Kaibs_Name_Mend(k.given_name);
    }
    DataSyuufuku_Jikkou();
    DataSyuufuku_Jikkou();
    Siji_Kouho_Make(sys_joutai.player_house);
    if (ongaku_settei.sound_on == 1) {
        // The music of the armaments phase stands for every phase here.
        Ongaku_Bgm_Select(sys_joutai.scene, GAME_STATE_GUNBI, sys_joutai.player_house);
    } else {
        ongaku_settei.changing = 1;
        ongaku_calls.bgm_stop();
        ongaku_settei.changing = 0;
    }
    Daimyouk_SiroNasi_List(kousin_sinkou.siro_nasi_list);
    senryaku_kouho.built = 0;
    Ayumi_WorkFile_Delete();
    Ayumi_SlotFile_Restore(slot);
    siji_sentaku.meirei_bangou_jikkou = -1;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    Gamen_Surface_Restore();
    // The camp choice starts again; the East camp's house stays as saved (the ending reads it).
    kessen_jin_sentaku = -1;
    if (sys_joutai.game_state == GAME_STATE_GUNBI) {
        for (int group : kGunbiMenuGroups)
            Siji_CommandKanou_Check(GAME_STATE_GUNBI, group, 0);
    }
    return true;
}

}  // namespace

std::span<const save_file_part> Save_File_Head() {
    return kHead;
}

std::span<const save_chunk_table> Save_File_Chunks() {
    return kChunks;
}

std::span<const save_file_part> Save_File_Tail() {
    return kTail;
}

int Save_Values_Check(const kensa_record** kensa, kensa_kekka* kekka, SaveValuesMemo* memo) {
    if (memo != nullptr)
        memo->passed.resize(std::size(kKensa));
    for (size_t t = 0; t < std::size(kKensa); ++t) {
        const save_kensa& k = kKensa[t];
        const int count = static_cast<int>(k.bytes / k.kensa.bytes);
        const auto* now = static_cast<const uint8_t*>(k.data);
        std::vector<uint8_t>* passed = memo != nullptr ? &memo->passed[t] : nullptr;
        if (passed == nullptr || passed->size() != k.bytes) {
            if (!DataKensa_Records(k.kensa, now, count, 0, kekka)) {
                *kensa = &k.kensa;
                return 0;
            }
            if (passed != nullptr)
                passed->assign(now, now + k.bytes);
            continue;
        }
        if (std::memcmp(passed->data(), now, k.bytes) == 0)
            continue;
        for (int r = 0; r < count; ++r) {
            const size_t at = static_cast<size_t>(r) * k.kensa.bytes;
            if (std::memcmp(passed->data() + at, now + at, k.kensa.bytes) == 0)
                continue;
            if (!DataKensa_Records(k.kensa, now + at, 1, r, kekka)) {
                *kensa = &k.kensa;
                return 0;
            }
            std::memcpy(passed->data() + at, now + at, k.kensa.bytes);
        }
    }
    return 1;
}

int Save_Slot_Write(int slot) {
    if (!Save_Slot_Valid(slot, "Save_Slot_Write"))
        return 0;
    DataSyuufuku_Jikkou();
    DataSyuufuku_Jikkou();
    save_yobi_table[0].map_view_kind = map_gamen.view_kind;
    // Everything is written beside the old files first; the history copies, the slot file and the
    // directory then replace them together, so a save that fails anywhere leaves the slot as it was.
    plat::ReplaceSet set;
    plat::FileTimes times;
    if (!Ayumi_SlotFile_Stage(slot, set) ||
        !Slot_File_Write(Save_Slot_Path("save\\qov4.sv", slot), set, times) ||
        !Sinario_Record_Write(slot, times, set))
        return 0;
    if (!set.commit()) {
        Debug_Trace_Out("Save_Slot_Write: rename", slot, 0);
        return 0;
    }
    return 1;
}

namespace {

// A slot's saved-game file as the load holds it while the game is replaced.
struct SaveStaging {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
};

// The slot's file read whole and checked as the load checks it, with the slot's history copies:
// false when any of it is damaged (a damaged value is named in a message box), and nothing of the
// running game is changed either way.
bool Save_Slot_Stage(int slot, SaveStaging& staging) {
    if (!Save_Slot_Valid(slot, "Save_Slot_Load"))
        return false;
    // A directory that cannot be read stops the load.
    uint8_t directory[kSinarioBytes];
    int64_t directory_size = 0;
    if (!Sinario_Bytes_Read(directory, directory_size)) {
        Debug_Trace_Out("Save_Slot_Load: directory", slot, 0);
        return false;
    }
    // The staging copy: the whole file, in a buffer exactly its size; a file longer than any save
    // is refused before it is read.
    const std::string path = Save_Slot_Path("Save\\qov4.sv", slot);
    plat::File f = plat::open_read(path);
    const int64_t size = f.size();
    if (!f || size < 0) {
        Debug_Trace_Out("Save_Slot_Load: file", slot, 0);
        return false;
    }
    // The save wrote the slot's record with its file: a directory that does not hold it as a save
    // wrote it is named as damaged.
    sinario_slot record;
    std::memcpy(&record, directory + static_cast<size_t>(slot) * sizeof record, sizeof record);
    if (!Sinario_Kiroku_Yomeru(directory_size, record, slot)) {
        DataKensa_Tuuti(kSinarioPath, kensa_sinario, kensa_kekka{slot, nullptr, 0, 0});
        return false;
    }
    if (static_cast<uint64_t>(size) > kSaveFileMaxBytes) {
        Debug_Trace_Out("Save_Slot_Load: too long", slot, static_cast<int>(size >> 20));
        return false;
    }
    staging.size = static_cast<size_t>(size);
    staging.bytes.reset(new uint8_t[staging.size + (size == 0 ? 1 : 0)]);
    if (f.read(staging.bytes.get(), staging.size) != staging.size || f.failed()) {
        Debug_Trace_Out("Save_Slot_Load: read", slot, 0);
        return false;
    }
    f.close();
    SaveKowareta kowareta;
    if (!Save_File_Walk(SaveReader{staging.bytes.get(), staging.size}, false, &kowareta)) {
        if (kowareta.kensa != nullptr)
            DataKensa_Tuuti(path.c_str(), *kowareta.kensa, kowareta.kekka);
        return false;
    }
    // The slot's history copies replace the working files: they are checked with the save, whose
    // date and phase fix the turn history's last entry.
    const sys_record date = Head_Record(staging.bytes.get(), sys);
    const int8_t state = Head_Record(staging.bytes.get(), sys_joutai).return_state;
    return Ayumi_SlotFile_Check(slot, date.year, date.turn, state != 0 && state != GAME_STATE_KOUSIN) != 0;
}

}  // namespace

int Save_Slot_Check(int slot) {
    SaveStaging staging;
    return Save_Slot_Stage(slot, staging) ? 1 : 0;
}

int Save_Slot_Load(int slot) {
    SaveStaging staging;
    if (!Save_Slot_Stage(slot, staging))
        return 0;
    // The whole file is sound: from here the running game is replaced.
    Bgm_Stop();
    // Nothing of the game played before carries over: what the save holds is read over a clean
    // start. The number of scenarios the title offered is the program's, kept in the command work.
    const uint8_t offered = siji_sagyou.gyou_sentaku[0];
    Table_Registry_Game_Reset();
    Gamen_Kept_Reset();
    siji_sagyou.gyou_sentaku[0] = offered;
    Scenario_Table_Clear();
    Save_File_Walk(SaveReader{staging.bytes.get(), staging.size}, true, nullptr);
    // A scene or state of 0 continues in the update phase of the game.
    sys_joutai.scene = sys_joutai.return_scene == 0 ? int8_t{SCENE_GAME} : sys_joutai.return_scene;
    sys_joutai.game_state =
        sys_joutai.return_state == 0 ? int8_t{GAME_STATE_KOUSIN} : sys_joutai.return_state;
    sys_joutai.sub_state = sys_joutai.return_sub_state;
    sys_joutai.meirei_bangou = sys_joutai.return_step;
    return Loaded_Game_Prepare(slot) ? 1 : 0;
}

int Sinario_File_Read() {
    uint8_t bytes[kSinarioBytes];
    int64_t size = 0;
    if (!Sinario_Bytes_Read(bytes, size))
        return 0;
    std::memcpy(sinario_file, bytes, sizeof bytes);
    sinario_file_bytes = size;
    return 1;
}

int Save_SlotSiyou_Exists() {
    if (Sinario_File_Read() == 0)
        return 0;
    return Save_SlotSiyou_Kept();
}

void Save_SlotSiyou_Look() {
    if (Sinario_File_Read() == 0) {
        std::memset(sinario_file, 0, sizeof sinario_file);
        sinario_file_bytes = 0;
    }
}

int Save_SlotSiyou_Kept() {
    for (const sinario_slot& s : sinario_file) {
        if (s.year != 0)
            return 1;
    }
    return 0;
}

int Save_SlotSiyou_Check(int slot) {
    if (!Save_Slot_Valid(slot, "Save_SlotSiyou_Check"))
        return 0;
    return sinario_file[slot].year != 0 ? 1 : 0;
}

int Save_SlotKiroku_Yomenai(int slot) {
    if (!Save_Slot_Valid(slot, "Save_SlotKiroku_Yomenai"))
        return 0;
    const sinario_slot& r = sinario_file[slot];
    return r.present == 1 && !Sinario_Kiroku_Yomeru(sinario_file_bytes, r, slot) ? 1 : 0;
}
