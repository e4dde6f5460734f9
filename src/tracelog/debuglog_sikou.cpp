/*
 * Builds one computer house's planning report, appends it to debuglog_sikou_file, and supplies the
 * ranked lists and general roster that the report prints. DebugLog_SeijimaeSikou_Write checks the
 * house, then hands DebugLog_Append either an empty string (mode 1) or Block's text. Block reads
 * daimyouk_table[house].keikaku and sys.stage. It prints the importance ranks and the target
 * provinces through the two list functions, which share RankList, then the target house, the
 * castle slots, and the active generals grouped by role. A general counts for a house directly or
 * through his group, as DebugLog_BusyoSyozoku_Check decides.
 */
#include "tracelog/debuglog_sikou.h"

#include <algorithm>
#include <string>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/sys.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_tables.h"

namespace {

constexpr uint8_t kModeOpenOnly = 1;
// Marks an empty target or rally castle in a slot.
constexpr int kSlotNasi = -1;

// Every argument is passed on unchanged, so its types must match the format's conversions;
// DEBUGLOG_LINE_ROOM is the bound handed to DebugLog_Format.
void Line(std::string& out, const char* format, auto... args) {
    DebugLog_Format(out, DEBUGLOG_LINE_ROOM, format, args...);
}

// Every province whose rank byte, read signed, is the rank, rank by rank from 0; at most `room`.
void RankList(const keikaku_kuni_hyouka (&table)[KEIKAKU_PROVINCE_MAX], uint8_t* out, int room) {
    // Unfilled entries stay 255, which prints as -1 once Block reads the byte as int8_t.
    std::fill_n(out, room, uint8_t{255});
    int n = 0;
    // Rank is the outer loop and province the inner one, so the result is ordered by rank, with
    // ties ordered by province index. For example, ranks {1,0,0} give {1,2,0}. Ranks at or above
    // KEIKAKU_PROVINCE_MAX, and negative ones, are never listed.
    for (int rank = 0; rank < KEIKAKU_PROVINCE_MAX && n < room; ++rank) {
        for (int k = 0; k < KEIKAKU_PROVINCE_MAX && n < room; ++k) {
            if (static_cast<int8_t>(table[k].rank) == rank)
                out[n++] = static_cast<uint8_t>(k);
        }
    }
}

void Slots(std::string& out, const daimyouk_keikaku& k) {
    for (int i = 0; i < KEIKAKU_TARGET_SLOT_MAX; ++i) {
        const int t = k.target_castles[i];
        const int r = k.rally_castles[i];
        // A closed slot, or one with neither castle, shows none for both; a target without a rally
        // castle is reported as such; a rally castle without a target shows nothing.
        if (t != kSlotNasi && r != kSlotNasi)
            Line(out, debuglog_sikou_waku_ryouhou, t, r);
        else if (t == KEIKAKU_SLOT_CLOSED || (t == kSlotNasi && r == kSlotNasi))
            DebugLog_Text(out, debuglog_sikou_waku_nasi);
        else if (t != kSlotNasi)
            Line(out, debuglog_sikou_waku_bug, t);
    }
}

void Generals(std::string& out, int8_t house) {
    int16_t list[DEBUGLOG_BUSYO_MAX];
    const int n = DebugLog_KatudouBusyo_List(house, list);
    // Role is the outer loop, so generals print grouped in role order and by id within a role; a
    // general whose role is not below DEBUGLOG_YAKUWARI_MAX prints nowhere.
    for (int role = 0; role < DEBUGLOG_YAKUWARI_MAX; ++role) {
        for (int i = 0; i < n; ++i) {
            const busho& b = busho_table[list[i]];
            if (b.sikou_busyo_kubun == role)
                Line(out, debuglog_sikou_yakuwari[role], DebugLog_BusyoSei(list[i]).c_str(),
                     DebugLog_BusyoMei(list[i]).c_str(), list[i]);
        }
    }
}

// No house check here; Write has already passed Daimyouk_Check before calling it.
std::string Block(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    const daimyouk_keikaku& k = d.keikaku;
    std::string out;
    DebugLog_SepA(out);
    DebugLog_Hizuke(out, false);
    DebugLog_Text(out, debuglog_sikou_owari);
    DebugLog_KaigyouNul(out);
    Line(out, debuglog_sikou_house, DebugLog_HouseMei(house).c_str(), house);
    Line(out, debuglog_sikou_dankai, sys.stage);
    Line(out, debuglog_sikou_syoki, k.military_plan);
    Line(out, debuglog_sikou_yochi, k.enclosed);
    uint8_t juuyou[DEBUGLOG_JUUYOU_MAX];
    DebugLog_SyokokuJuuyou_List(house, juuyou);
    // All rows print, empty ones as -1 from the 255 fill.
    for (int i = 0; i < DEBUGLOG_JUUYOU_MAX; ++i)
        Line(out, debuglog_sikou_juuyou, i, static_cast<int8_t>(juuyou[i]));
    uint8_t hyouteki[DEBUGLOG_HYOUTEKI_MAX];
    DebugLog_HyoutekiKuni_List(house, hyouteki);
    for (int i = 0; i < DEBUGLOG_HYOUTEKI_MAX; ++i) {
        const int p = hyouteki[i];
        // target_provinces is indexed only with a valid id; otherwise the placeholder row is
        // printed, with its name column filled by the -1 text.
        if (Kuni_Id_Valid(p))
            Line(out, debuglog_sikou_hyouteki, i, p, DebugLog_KuniMei(p).c_str(),
                 static_cast<int32_t>(k.target_provinces[p].value));
        else
            Line(out, debuglog_sikou_hyouteki_nasi, i, debuglog_sikou_hyouteki_minus);
    }
    if (k.target_house == KEIKAKU_HOUSE_NONE)
        DebugLog_Text(out, debuglog_sikou_target_nasi);
    else
        Line(out, debuglog_sikou_target, k.target_house, DebugLog_HouseMei(k.target_house).c_str());
    if (k.military_plan == 0)
        DebugLog_Text(out, debuglog_sikou_kekka);
    Slots(out, k);
    Generals(out, house);
    return out;
}

}  // namespace

int DebugLog_SeijimaeSikou_Write(int8_t house, uint8_t mode) {
    if (!Daimyouk_Check(house, "DebugLog_SeijimaeSikou_Write"))
        return 0;
    // Mode 1 still goes through DebugLog_Append, with an empty string; the result returned is
    // DebugLog_Append's own.
    return DebugLog_Append(debuglog_sikou_file, mode == kModeOpenOnly ? std::string() : Block(house));
}

void DebugLog_SyokokuJuuyou_List(int8_t house, uint8_t out[DEBUGLOG_JUUYOU_MAX]) {
    // A rejected house gets an all-255 list, the same as a house with no ranked provinces.
    if (!Daimyouk_Check(house, "DebugLog_SyokokuJuuyou_List")) {
        std::fill_n(out, DEBUGLOG_JUUYOU_MAX, uint8_t{255});
        return;
    }
    RankList(daimyouk_table[house].keikaku.importance, out, DEBUGLOG_JUUYOU_MAX);
}

void DebugLog_HyoutekiKuni_List(int8_t house, uint8_t out[DEBUGLOG_HYOUTEKI_MAX]) {
    if (!Daimyouk_Check(house, "DebugLog_HyoutekiKuni_List")) {
        std::fill_n(out, DEBUGLOG_HYOUTEKI_MAX, uint8_t{255});
        return;
    }
    RankList(daimyouk_table[house].keikaku.target_provinces, out, DEBUGLOG_HYOUTEKI_MAX);
}

int DebugLog_BusyoSyozoku_Check(int8_t house, int16_t general) {
    if (!Busho_Check(general, "DebugLog_BusyoSyozoku_Check"))
        return 0;
    const busho& b = busho_table[general];
    if (b.house == house)
        return 1;
    // The group's house counts only when the group id is valid.
    return Bushog_Id_Valid(b.group) && bushog_table[b.group].house == house ? 1 : 0;
}

int DebugLog_KatudouBusyo_List(int8_t house, int16_t out[DEBUGLOG_BUSYO_MAX]) {
    std::fill_n(out, DEBUGLOG_BUSYO_MAX, int16_t{-1});
    int n = 0;
    // Scans every id below BUSHO_MAX; a general is listed when dead is 0, appeared is 1, absent is
    // 0 and he belongs to the house.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.dead == 0 && b.appeared == 1 && b.absent == 0 && DebugLog_BusyoSyozoku_Check(house, g) == 1)
            out[n++] = g;
    }
    return n;
}
