// Reading the vertical forms from a GSUB table: the substitution formats the fonts use, and
// damaged tables that must never be read past their end.
#include "platform/text_gsub.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

using Forms = std::map<uint32_t, uint32_t>;

class Bytes {
public:
    size_t at() const { return b_.size(); }
    void u16(uint32_t v) {
        b_.push_back(static_cast<uint8_t>(v >> 8));
        b_.push_back(static_cast<uint8_t>(v));
    }
    void u32(uint32_t v) {
        u16(v >> 16);
        u16(v & 0xFFFF);
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) {
            b_.push_back(static_cast<uint8_t>(t[i]));
        }
    }
    // Writes a 16-bit placeholder and returns its position, for offsets known later.
    size_t hole16() {
        u16(0);
        return at() - 2;
    }
    size_t hole32() {
        u32(0);
        return at() - 4;
    }
    void fill16(size_t pos, size_t v) {
        b_[pos] = static_cast<uint8_t>(v >> 8);
        b_[pos + 1] = static_cast<uint8_t>(v);
    }
    void fill32(size_t pos, size_t v) {
        fill16(pos, v >> 16);
        fill16(pos + 2, v & 0xFFFF);
    }
    const std::vector<uint8_t>& bytes() const { return b_; }

private:
    std::vector<uint8_t> b_;
};

// Lookup 0 (vert): format 1, glyphs 5 and 6 plus 100. Lookup 1 (vrt2): format 2 over a range
// coverage, 5 -> 150 (overriding vert) and 10..12 -> 200..202. Lookup 2 (vert): an extension
// holding format 1, 20 minus 3. Lookup 3 belongs to another feature and is not applied.
std::vector<uint8_t> Sample_Gsub() {
    Bytes b;
    b.u32(0x00010000);
    b.u16(0);  // script list: not read
    const size_t feature_list_at = b.hole16();
    const size_t lookup_list_at = b.hole16();

    const size_t features = b.at();
    b.fill16(feature_list_at, features);
    b.u16(3);
    const char* tags[3] = {"vert", "liga", "vrt2"};
    size_t feature_offsets[3];
    for (int i = 0; i < 3; ++i) {
        b.tag(tags[i]);
        feature_offsets[i] = b.hole16();
    }
    const std::vector<std::vector<int>> feature_lookups = {{0, 2}, {3}, {1}};
    for (int i = 0; i < 3; ++i) {
        b.fill16(feature_offsets[i], b.at() - features);
        b.u16(0);
        b.u16(feature_lookups[i].size());
        for (int l : feature_lookups[i]) {
            b.u16(l);
        }
    }

    const size_t lookups = b.at();
    b.fill16(lookup_list_at, lookups);
    b.u16(4);
    size_t lookup_offsets[4];
    for (size_t& o : lookup_offsets) {
        o = b.hole16();
    }
    // A single substitution of format 1 (coverage format 1) at the current position.
    auto format1 = [&b](std::vector<uint32_t> glyphs, int delta) {
        const size_t sub = b.at();
        b.u16(1);
        const size_t cov = b.hole16();
        b.u16(static_cast<uint16_t>(static_cast<int16_t>(delta)));
        b.fill16(cov, b.at() - sub);
        b.u16(1);
        b.u16(glyphs.size());
        for (uint32_t g : glyphs) {
            b.u16(g);
        }
    };
    auto lookup_head = [&b](uint16_t type) {
        const size_t lookup = b.at();
        b.u16(type);
        b.u16(0);
        b.u16(1);
        const size_t sub = b.hole16();
        b.fill16(sub, b.at() - lookup);
    };

    b.fill16(lookup_offsets[0], b.at() - lookups);
    lookup_head(1);
    format1({5, 6}, 100);

    b.fill16(lookup_offsets[1], b.at() - lookups);
    lookup_head(1);
    {
        const size_t sub = b.at();
        b.u16(2);
        const size_t cov = b.hole16();
        b.u16(4);
        for (uint32_t g : {150, 200, 201, 202}) {
            b.u16(g);
        }
        b.fill16(cov, b.at() - sub);
        b.u16(2);
        b.u16(2);
        for (uint32_t v : {5, 5, 0, 10, 12, 1}) {
            b.u16(v);
        }
    }

    b.fill16(lookup_offsets[2], b.at() - lookups);
    lookup_head(7);
    {
        const size_t ext = b.at();
        b.u16(1);
        b.u16(1);
        const size_t off = b.hole32();
        b.fill32(off, b.at() - ext);
        format1({20}, -3);
    }

    b.fill16(lookup_offsets[3], b.at() - lookups);
    lookup_head(1);
    format1({30}, 1);
    return b.bytes();
}

Forms Parse(std::vector<uint8_t> bytes) {
    const auto forms = plat::text_detail::parse_vertical_forms(std::move(bytes));
    return Forms(forms.begin(), forms.end());
}

TEST(TextGsubTest, VertAndVrt2SingleSubstitutionsAreRead) {
    const Forms expected = {{5, 150}, {6, 106}, {10, 200}, {11, 201}, {12, 202}, {20, 17}};
    EXPECT_EQ(Parse(Sample_Gsub()), expected);
}

TEST(TextGsubTest, DamagedTablesGiveFewerFormsAndAreNeverReadPastTheirEnd) {
    const std::vector<uint8_t> whole = Sample_Gsub();
    const Forms full = Parse(whole);
    // Cut at every length: only glyphs the whole table covers may appear (5 may still carry its
    // vert form when the vrt2 lookup is cut off).
    for (size_t n = 0; n < whole.size(); ++n) {
        const Forms cut =
            Parse(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(n)));
        for (const auto& [glyph, form] : cut) {
            ASSERT_TRUE(full.count(glyph) == 1 && (full.at(glyph) == form || (glyph == 5 && form == 105)))
                << "cut at " << n << ": " << glyph << " -> " << form;
        }
    }
    // Every 16-bit word overwritten with 0xFFFF (offsets and counts pointing far outside).
    for (size_t at = 0; at + 1 < whole.size(); at += 2) {
        std::vector<uint8_t> bad = whole;
        bad[at] = 0xFF;
        bad[at + 1] = 0xFF;
        EXPECT_LE(Parse(bad).size(), 65536u);
    }
}

}  // namespace
