#include "data/koyomi.h"

#include <cstdio>

#include "core/debug_hook.h"
#include "core/sys.h"
#include "data/koyomi.h"

namespace {

// Index 0 writes the first year of an era; 1 to 10 are the numerals.
const char* const kSuuji[11] = {"元", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr char kNoNumeral[] = "－";

// True when year Y lies after row i's start year and before the next era's; the last era has no
// next one and lasts for ever.
bool Era_Spans(int i, int y) {
    return nengou_table[i].year < y && (i + 1 == NENGOU_MAX || nengou_table[i + 1].year > y);
}

// An era and the year within it; each caller caps the year to its own field.
struct nengou_date {
    int nengou;
    int nen;
};

// The walk over the era rows. The turns of a row's start year before its start turn belong to the
// era before; those before the first era's start count as its first year. A year before the first
// row gets era 0 and no year.
nengou_date Nengou_Walk(uint16_t year, uint8_t turn) {
    for (int i = 0; i < NENGOU_MAX; ++i) {
        if (Era_Spans(i, year))
            return {i, year - nengou_table[i].year + 1};
        if (nengou_table[i].year == year) {
            if (nengou_table[i].turn <= turn || i == 0)
                return {i, 1};
            return {i - 1, year - nengou_table[i - 1].year + 1};
        }
    }
    return {0, 0};
}

const char* Nengou_Name(int nengou) {
    if (nengou < 0 || nengou >= NENGOU_MAX) {
        Debug_Trace_Out("nengou", nengou, 0);
        return "";
    }
    return nengou_name_table[nengou];
}

const char* Turn_Name(int turn) {
    if (turn < 0 || turn >= KOYOMI_TURN_MAX) {
        Debug_Trace_Out("turn", turn, 0);
        return "";
    }
    return koyomi_turn_name[turn];
}

// The era and its year as "%s%s年" or "%s%s%s年" by the numerals; a year without numerals (above
// 99) shows "－－".
void Nengou_Text(char* out, size_t size, const char* name, int nen, const char* one, const char* two) {
    const char* a = nullptr;
    const char* b = nullptr;
    switch (Koyomi_NenSuuji_Get(nen, &a, &b)) {
        case 1:
            std::snprintf(out, size, one, name, a);
            break;
        case 2:
            std::snprintf(out, size, two, name, a, b);
            break;
        default:
            std::snprintf(out, size, two, name, kNoNumeral, kNoNumeral);
            break;
    }
}

}  // namespace

uint8_t Koyomi_Nengou_Get(uint16_t year, uint8_t turn) {
    return static_cast<uint8_t>(Nengou_Walk(year, turn).nengou);
}

uint8_t Koyomi_NengouNen_Get(uint16_t year, uint8_t turn) {
    const int nen = Nengou_Walk(year, turn).nen;
    return static_cast<uint8_t>(nen > KOYOMI_NENGOUNEN_MAX ? KOYOMI_NENGOUNEN_MAX : nen);
}

void Koyomi_Nengou_Set(uint16_t year, uint8_t turn) {
    const nengou_date d = Nengou_Walk(year, turn);
    sys.nengou = static_cast<uint8_t>(d.nengou);
    sys.nengou_year = static_cast<uint8_t>(d.nen > 255 ? 255 : d.nen);
}

uint8_t Koyomi_Nengou_Find(uint16_t year, uint8_t turn) {
    return Koyomi_Nengou_Get(year, turn);
}

int Koyomi_NenSuuji_Get(int nen, const char** first, const char** second) {
    if (nen > 99)
        return 0;
    if (nen <= 10) {
        *first = kSuuji[nen <= 1 ? 0 : nen];
        return 1;
    }
    const int ones = nen % 10;
    if (nen < 20) {
        *first = kSuuji[10];
        *second = kSuuji[ones];
        return 2;
    }
    *first = kSuuji[nen / 10];
    *second = kSuuji[ones == 0 ? 10 : ones];
    return 2;
}

int Koyomi_NengouNen_Calc() {
    const int nen = sys.nengou_year;
    if (nen == 1)
        return 0;
    if (nen < 20)
        return nen;
    const int ones = nen % 10;
    return nen / 10 * 10 + (ones == 0 ? 10 : ones);
}

void Koyomi_Nengou_Format(uint16_t year, uint8_t /*turn*/, char* nengou_text, size_t nengou_size,
                          char* year_text, size_t year_size) {
    Nengou_Text(nengou_text, nengou_size, Nengou_Name(sys.nengou), sys.nengou_year, "%s%s年", "%s%s%s年");
    std::snprintf(year_text, year_size, "(%04d年)", year);
}

void Koyomi_KisetsuHiduke_Make(uint16_t year, uint8_t turn, int nen, koyomi_hiduke_text* out) {
    Nengou_Text(out->part[0], KOYOMI_TEXT_LEN, Nengou_Name(sys.nengou), nen, "%s%5s年", "%s %s%s年");
    std::snprintf(out->part[1], KOYOMI_TEXT_LEN, "(%04d年)", year);
    std::snprintf(out->part[2], KOYOMI_TEXT_LEN, " %s", Turn_Name(turn));
    out->dx[0] = 0;
    out->dx[1] = 80;
    out->dx[2] = 130;
}

void Koyomi_Hiduke_Make(uint16_t year, uint8_t turn, koyomi_hiduke_text* out) {
    std::snprintf(out->part[0], KOYOMI_TEXT_LEN, "%04d年", year);
    Nengou_Text(out->part[1], KOYOMI_TEXT_LEN, Nengou_Name(Koyomi_Nengou_Get(year, turn)),
                Koyomi_NengouNen_Get(year, turn), "( %s%s年 )", "(%s%s%s年 )");
    std::snprintf(out->part[2], KOYOMI_TEXT_LEN, " %sターン", Turn_Name(turn));
    out->dx[0] = 0;
    out->dx[1] = 55;
    out->dx[2] = 150;
}
