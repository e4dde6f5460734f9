// The records that every scenario shares (court titles, sea areas) and the byte images of the two
// map files, map\dccf.dll and map\ddccf.dll.
#include <algorithm>

#include "data/kansyoku.h"
#include "data/namae_text.h"
#include "world.h"

namespace demo {
namespace {

// Each province's dccf record is 636 bytes: header fields up to +24, 30 port castle ids to +84,
// then mark lists of 30, 30, 16 and 16 six-byte entries ending at 84 + 180 + 180 + 96 + 96 = 636.
constexpr int kDccfRecord = 636;
// Each ddccf record is 198 bytes: a count byte at +0, then 49 pairs of 16-bit values starting at
// +2 (the last pair sits at +194 and +196).
constexpr int kDdccfRecord = 198;
constexpr int kDdccfPairs = 49;

// Writes the value little-endian, low byte first, so -1 becomes FF FF and 300 becomes 2C 01.
void Put16(std::vector<uint8_t>& image, size_t at, int value) {
    const auto v = static_cast<uint16_t>(value);
    image[at] = static_cast<uint8_t>(v & 0xFF);
    image[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A list of {castle, x, y} entries; unused entries hold castle -1.
void PutMarks(std::vector<uint8_t>& image, size_t at, const std::vector<MapMark>& marks, size_t slots) {
    // Marks beyond the slot count are dropped. Unused slots get only the castle -1, and their x
    // and y keep the image's zero fill.
    for (size_t i = 0; i < slots; ++i) {
        const size_t entry = at + i * 6;
        if (i < marks.size()) {
            Put16(image, entry, marks[i].castle);
            Put16(image, entry + 2, marks[i].at.x);
            Put16(image, entry + 4, marks[i].at.y);
        } else {
            Put16(image, entry, -1);
        }
    }
}

}  // namespace

// The minimum value falls with the square of the class: class 0 needs 20000 * 19 * 19 = 7,220,000
// and class 18 needs 20000. The CP cost runs from 1 + 18 / 2 = 10 for class 0 down to 1 for class
// 18.
std::vector<kans> Demo_Kans_Table() {
    // Price of the high classes 0 to 10, dearer than the classes 11 to 18 the court sells, whose
    // prices are the game's own; the court favour each class needs is its favour factor.
    static constexpr int kHighPrice[KAIKYUU_JOUI] = {5000, 4700, 4400, 4100, 3800, 3500,
                                                     3200, 2900, 2600, 2300, 2000};
    std::vector<kans> table(KANS_MAX);
    for (int id = 0; id < KANS_MAX; ++id) {
        kans& k = table[id];
        const int c = Kans_Class(id);
        const bool sold = c >= KAIKYUU_JOUI;
        k.id = static_cast<uint8_t>(id);
        Text_Set(k.name, KANS_NAME_LEN, kansyoku_meisyou[id]);
        k.kaikyuu = static_cast<uint8_t>(c);
        k.min_value = 20000 * (19 - c) * (19 - c);
        k.min_court_favour = static_cast<uint8_t>(kansyoku_kaikyuu_range[c].favour);
        k.price = sold ? kansyoku_kakaku[c] : kHighPrice[c];
        k.cp_cost = static_cast<int8_t>(1 + (18 - c) / 2);
    }
    return table;
}

// Names and neighbour lists come straight from kSeaAreas, one record per sea area in id order.
std::vector<suiiki> Demo_Suiiki_Table() {
    std::vector<suiiki> table(SUIIKI_MAX);
    for (int id = 0; id < SUIIKI_MAX; ++id) {
        suiiki& s = table[id];
        s.id = static_cast<uint8_t>(id);
        Text_Set(s.name, SUIIKI_NAME_LEN, kSeaAreas[id].name);
        std::copy(kSeaAreas[id].neighbours.begin(), kSeaAreas[id].neighbours.end(), s.neighbours);
    }
    return table;
}

std::vector<uint8_t> Demo_Dccf_Image() {
    const Geography& g = Demo_Geography();
    std::vector<uint8_t> image(static_cast<size_t>(KUNI_MAX) * kDccfRecord, 0);
    // Running starts of the three per-province mark lists, which are laid end to end in province
    // order. If province 0 has 2 ports, province 1's port range starts at 2.
    int list1 = 0;
    int list2 = 0;
    int list3 = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        const size_t base = static_cast<size_t>(p) * kDccfRecord;
        const ProvinceMap& map = g.maps[p];
        // +4 the map origin: every province picture is 480 x 480 and shown from (0, 0).
        Put16(image, base + 8, g.first_castle[p]);
        Put16(image, base + 10, g.end_castle[p]);
        const int n1 = static_cast<int>(map.ports.size());
        const int n2 = static_cast<int>(map.others.size());
        const int n3 = static_cast<int>(map.other_ports.size());
        // Each list range is written as a start and an end, with the end exclusive.
        Put16(image, base + 12, list1);
        Put16(image, base + 14, list1 + n1);
        Put16(image, base + 16, list2);
        Put16(image, base + 18, list2 + n2);
        Put16(image, base + 20, list3);
        Put16(image, base + 22, list3 + n3);
        list1 += n1;
        list2 += n2;
        list3 += n3;
        // The first 30 port castle ids, padded with -1.
        for (int i = 0; i < 30; ++i) {
            Put16(image, base + 24 + static_cast<size_t>(i) * 2, i < n1 ? map.ports[i].castle : -1);
        }
        // The province's own castles, in id order from first_castle to end_castle, each with its
        // map mark.
        std::vector<MapMark> own;
        for (int c = g.first_castle[p]; c < g.end_castle[p]; ++c) {
            own.push_back({static_cast<int16_t>(c), g.castles[c].mark});
        }
        PutMarks(image, base + 84, own, 30);
        PutMarks(image, base + 264, map.ports, 30);
        PutMarks(image, base + 444, map.others, 16);
        PutMarks(image, base + 540, map.other_ports, 16);
    }
    return image;
}

std::vector<uint8_t> Demo_Ddccf_Image() {
    const Geography& g = Demo_Geography();
    std::vector<uint8_t> image(static_cast<size_t>(KUNI_MAX) * kDdccfRecord, 0);
    for (int p = 0; p < KUNI_MAX; ++p) {
        const size_t base = static_cast<size_t>(p) * kDdccfRecord;
        const auto& pairs = g.maps[p].road_pairs;
        // Byte 0 holds the pair count, and byte 1 stays zero.
        image[base] = static_cast<uint8_t>(pairs.size());
        for (int v = 1; v <= kDdccfPairs; ++v) {
            const bool used = v <= static_cast<int>(pairs.size());
            // For pair v the first value sits at 4v - 2 and the second at 4v. Pairs past the count
            // are filled with -1.
            Put16(image, base + 4 * v - 2, used ? pairs[v - 1].first : -1);
            Put16(image, base + 4 * v, used ? pairs[v - 1].second : -1);
        }
    }
    return image;
}

}  // namespace demo
