// The computer side's formation tables. Each entry lists its cells as "row/column" in the order
// they are handed out; codes 1 and 2 have two variants.
#include "battle_ai/yasen_sikou_tables.h"

namespace {

// Parses an entry at compile time. Spaces are skipped, and each cell is a row digit, one separator
// character and a column digit, so only single digits fit. Example: "2/3 3/4" gives count 2, with
// row 2 column 3, then row 3 column 4.
constexpr sikou_jinkei_entry E(const char* s) {
    sikou_jinkei_entry e{};
    int i = 0;
    while (s[i] != 0) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        const auto row = static_cast<uint8_t>(s[i] - '0');
        const auto column = static_cast<uint8_t>(s[i + 2] - '0');
        e.masu[e.count++] = sikou_masu{row, column};
        i += 3;
    }
    return e;
}

// An entry of one variant, used for both.
struct V {
    // Index 0 and 1 are the two variants. The one-string form copies its entry into both; the
    // default leaves both empty with count 0, which fills the cases a size class does not use.
    sikou_jinkei_entry v[kSikouVariant];
    constexpr V() : v{} {}
    constexpr V(const char* a) : v{E(a), E(a)} {}
    constexpr V(const char* a, const char* b) : v{E(a), E(b)} {}
};

}  // namespace

// clang-format off
constexpr V kTable[kSikouJinkeiCount][kSikouKiboCount][kSikouKazuCase] = {
    {   // code 1
        {V("2/3"), V("2/3 3/4", "2/3 1/4"), V("2/3 3/4 1/4", "2/3 1/4 3/4")},
        {V("3/3 1/4", "1/4 3/3"), V("2/3 4/4 3/3", "3/3 1/4 2/3"), V("2/3 4/4 3/3 1/4", "3/3 1/4 2/3 4/4")},
        {V("2/3 4/3", "4/3 2/3"), V("2/3 4/3 5/4", "4/3 2/3 1/4"), V("2/3 5/4 1/4 4/3", "4/3 1/4 5/4 2/3"),
         V("2/3 4/3 5/4 1/4 3/2", "4/3 2/3 1/4 5/4 3/2")},
        {V("5/3 2/3 3/2", "2/3 5/3 4/2"), V("5/3 2/3 1/4 4/2", "2/3 5/3 6/4 3/2"),
         V("2/3 5/3 6/4 4/2 3/2", "5/3 2/3 1/4 3/2 4/2"),
         V("5/3 2/3 1/4 6/4 3/2 4/2", "2/3 5/3 6/4 1/4 4/2 3/2")},
        {V("2/4 5/3 6/4", "6/4 3/3 2/3"), V("2/4 5/3 7/5 3/3", "6/4 3/3 2/5 5/3"),
         V("2/4 5/3 7/5 6/4 3/3", "6/4 3/3 1/5 2/4 5/3"),
         V("2/4 5/3 7/5 6/4 1/5 3/3", "6/4 3/3 1/5 2/4 7/5 5/3"),
         V("2/4 5/3 7/5 1/5 6/4 3/3 4/2", "6/4 3/3 1/5 7/5 2/4 5/3 4/2")},
    },
    {   // code 2
        {V("2/4"), V("2/4 3/3", "2/4 1/3"), V("2/4 3/3 1/3", "2/4 1/3 3/3")},
        {V("3/4 1/3", "2/4 4/3"), V("2/4 3/4 4/3", "3/4 2/4 1/3"), V("2/4 3/4 4/3 1/3", "3/4 2/4 1/3 4/3")},
        {V("2/3 4/3", "4/3 2/3"), V("4/3 2/3 1/2", "2/3 4/3 5/2"), V("2/3 4/3 5/2 1/2", "4/3 2/3 1/2 5/2"),
         V("4/3 2/3 3/4 1/2 5/2", "2/3 4/3 3/4 5/2 1/2")},
        {V("2/3 5/3 4/4", "5/3 2/3 3/4"), V("5/3 2/3 3/4 1/2", "2/3 5/3 4/4 6/2"),
         V("2/3 5/3 3/4 6/2 1/2", "5/3 2/3 4/4 1/2 6/2"),
         V("4/4 2/3 6/2 5/3 1/2 3/4", "3/4 5/3 1/2 2/3 6/2 4/4")},
        {V("5/4 2/3 7/2", "3/4 6/3 1/2"), V("3/4 6/3 1/2 7/2", "5/4 2/3 7/2 1/2"),
         V("5/4 2/3 7/2 3/4 6/3", "3/4 6/3 1/2 5/4 2/3"),
         V("3/4 6/3 1/2 5/4 7/2 2/3", "5/4 2/3 7/2 3/4 1/2 6/3"),
         V("5/4 2/3 7/2 4/5 3/4 6/3 1/2", "3/4 6/3 1/2 4/5 5/4 2/3 7/2")},
    },
    {   // code 3
        {V("2/3"), V("2/3 1/2"), V("2/3 3/4 1/2")},
        {V("3/3 1/2"), V("2/3 4/4 3/3"), V("2/3 4/4 3/3 1/2")},
        {V("4/4 2/3"), V("4/4 2/3 1/2"), V("4/4 2/3 3/3 1/2"), V("4/4 2/3 5/4 3/3 1/2")},
        {V("5/4 2/2 3/3"), V("5/4 2/2 6/4 3/3"), V("5/4 2/2 6/4 3/3 1/2"), V("5/4 2/2 6/4 3/3 4/3 1/2")},
        {V("6/5 3/3 1/2"), V("6/5 3/3 1/2 4/4"), V("6/5 3/3 1/2 7/5 4/4"), V("6/5 3/3 1/2 7/5 4/4 2/3"),
         V("6/5 3/3 1/2 7/5 5/4 4/4 2/3")},
    },
    {   // code 4
        {V("2/3"), V("2/3 3/2"), V("2/3 1/4 3/2")},
        {V("2/3 4/2"), V("3/3 1/4 2/3"), V("3/3 1/4 2/3 4/2")},
        {V("2/4 4/3"), V("2/4 4/3 5/2"), V("2/4 4/3 3/3 5/2"), V("2/4 4/3 1/4 3/3 5/2")},
        {V("2/4 5/2 4/3"), V("2/4 5/2 1/4 4/3"), V("2/4 5/2 1/4 4/3 6/2"), V("2/4 5/2 1/4 4/3 3/3 6/2")},
        {V("2/5 5/3 7/2"), V("2/5 5/3 7/2 4/4"), V("2/5 5/3 7/2 1/5 4/4"), V("2/5 5/3 7/2 1/5 4/4 6/3"),
         V("2/5 5/3 7/2 1/5 3/4 4/4 6/3")},
    },
};
// clang-format on

namespace {

// The counts each size class names, in case order; every other count takes the case after them.
constexpr int kKazuCases[kSikouKiboCount][kSikouKazuCase - 1] = {
    {1, 2, 0, 0}, {2, 3, 0, 0}, {2, 3, 4, 0}, {3, 4, 5, 0}, {3, 4, 5, 6}};
// The last case of each class catches every count the class does not name, so each class names one
// count fewer than this.
constexpr int kCaseCount[kSikouKiboCount] = {3, 3, 4, 4, 5};

// Rows the second army seats for the size class, by unit count; 0 for every row.
struct gyou_siyou {
    int kazu;
    uint8_t mask;  // bit r for row r
};
// Example: size class 2 with three units uses 0b110100, seating rows 2, 4 and 5 and leaving row 3
// empty. The kazu 0 entries only pad each list and never match.
constexpr gyou_siyou kGyouSiyou[kSikouKiboCount][4] = {
    {{1, 0b10}, {2, 0b1100}, {0, 0}, {0, 0}},
    {{2, 0b10100}, {0, 0}, {0, 0}, {0, 0}},
    {{2, 0b101010}, {3, 0b110100}, {4, 0b111010}, {0, 0}},
    {{3, 0b1010100}, {4, 0b1101100}, {5, 0b1110110}, {0, 0}},
    {{3, 0b10101010}, {4, 0b11010100}, {5, 0b11011100}, {6, 0b11110110}},
};

}  // namespace

// Example: size class 2 maps counts 2, 3 and 4 to cases 0, 1 and 2, and any other count, 1 or 7
// alike, to case 3. The loop stops before the padding zeros, so a count of 0 also takes the last
// case.
int Yasen_Sikou_KazuCase_Get(int kibo, int kazu) {
    // A size class outside the tables gives case 0.
    if (kibo < 0 || kibo >= kSikouKiboCount)
        return 0;
    for (int c = 0; c < kCaseCount[kibo] - 1; ++c)
        if (kKazuCases[kibo][c] == kazu)
            return c;
    return kCaseCount[kibo] - 1;
}

const sikou_jinkei_entry* Yasen_Sikou_Jinkei_Entry(int code, int kibo, int kazu, int variant) {
    // Any unit count is accepted, since it only selects the case.
    if (code < 1 || code > kSikouJinkeiCount || kibo < 0 || kibo >= kSikouKiboCount || variant < 0 ||
        variant >= kSikouVariant)
        return nullptr;
    // Code 1 is the first block of the table.
    return &kTable[code - 1][kibo][Yasen_Sikou_KazuCase_Get(kibo, kazu)].v[variant];
}

int Yasen_Sikou2_Gyou_Siyou(int kibo, int kazu, int row) {
    // Rows outside 1 to kibo + 3 are never seated.
    if (kibo < 0 || kibo >= kSikouKiboCount || row < 1 || row > kibo + 3)
        return 0;
    for (const gyou_siyou& g : kGyouSiyou[kibo])
        if (g.kazu != 0 && g.kazu == kazu)
            return (g.mask >> row) & 1;
    // A unit count the class does not list seats every row.
    return 1;
}
