// The vertical forms of a face, read from its OpenType GSUB table: the single substitutions of
// the `vert` and `vrt2` features (、。ー「」 and the like turned for vertical writing). Every
// offset is checked against the table, so a damaged font yields fewer forms, never a bad read.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <set>
#include <vector>

#include "platform/text_internal.h"

namespace plat::text_detail {

namespace {

class Table {
public:
    explicit Table(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Written as two comparisons so that `at + n` is never computed and cannot wrap; with 10
    // bytes, has(8, 2) holds and has(9, 2) does not.
    bool has(size_t at, size_t n) const { return at <= bytes_.size() && n <= bytes_.size() - at; }
    // Big-endian reads; 0 past the end (callers check has() for whole arrays first).
    uint16_t u16(size_t at) const {
        return has(at, 2) ? static_cast<uint16_t>((bytes_[at] << 8) | bytes_[at + 1]) : 0;
    }
    // Built from two u16 reads, so a value running past the end reads 0 in its missing half.
    uint32_t u32(size_t at) const { return (static_cast<uint32_t>(u16(at)) << 16) | u16(at + 2); }

private:
    std::vector<uint8_t> bytes_;
};

// Packs the first character into the high byte, matching the big-endian u32 read of a feature
// record's tag.
constexpr uint32_t Tag(char a, char b, char c, char d) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(a)) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(d));
}

constexpr uint16_t kSingleSubstitution = 1;
constexpr uint16_t kExtension = 7;

// The glyphs of a coverage table, in coverage order.
std::vector<uint32_t> coverage_glyphs(const Table& t, size_t at) {
    std::vector<uint32_t> glyphs;
    const uint16_t format = t.u16(at);
    const uint16_t count = t.u16(at + 2);
    // Format 1 is a plain array of 16-bit glyph indices; the whole array is checked once, before
    // the loop.
    if (format == 1 && t.has(at + 4, size_t{count} * 2)) {
        for (uint16_t i = 0; i < count; ++i) {
            glyphs.push_back(t.u16(at + 4 + size_t{i} * 2));
        }
    } else if (format == 2 && t.has(at + 4, size_t{count} * 6)) {
        for (uint16_t i = 0; i < count; ++i) {
            // Format 2 range records are 6 bytes: first glyph, last glyph, coverage index of the
            // first.
            const size_t r = at + 4 + size_t{i} * 6;
            const uint16_t first = t.u16(r);
            const uint16_t last = t.u16(r + 2);
            const uint16_t start_index = t.u16(r + 4);
            // Ranges are stored in coverage order; a damaged range is skipped.
            if (last < first || start_index != glyphs.size()) {
                continue;
            }
            // g is 32-bit so that the loop ends even when last is 0xFFFF.
            for (uint32_t g = first; g <= last; ++g) {
                glyphs.push_back(g);
            }
        }
    }
    return glyphs;
}

void read_single_substitution(const Table& t, size_t at, std::unordered_map<uint32_t, uint32_t>& forms) {
    const uint16_t format = t.u16(at);
    // Six bytes hold the format, the coverage offset and either the delta or the substitute count;
    // the format read above is just 0 when they are missing.
    if (!t.has(at, 6)) {
        return;
    }
    // The coverage offset is relative to the start of this subtable.
    const std::vector<uint32_t> glyphs = coverage_glyphs(t, at + t.u16(at + 2));
    if (format == 1) {
        const auto delta = static_cast<int16_t>(t.u16(at + 4));
        for (uint32_t g : glyphs) {
            // Glyph 100 with delta -3 becomes 97; glyph 2 with delta -3 becomes 65535.
            forms[g] = static_cast<uint16_t>(g + delta);  // modulo 65536, as the format defines
        }
    } else if (format == 2) {
        const uint16_t count = t.u16(at + 4);
        if (!t.has(at + 6, size_t{count} * 2)) {
            return;
        }
        // Substitutes pair with coverage glyphs by position; surplus entries on either side are
        // ignored, and a later lookup overwrites an earlier form of the same glyph.
        for (size_t i = 0; i < glyphs.size() && i < count; ++i) {
            forms[glyphs[i]] = t.u16(at + 6 + i * 2);
        }
    }
}

void read_lookup(const Table& t, size_t at, std::unordered_map<uint32_t, uint32_t>& forms) {
    const uint16_t type = t.u16(at);
    // A lookup starts with its type, its flags, the subtable count and then 16-bit subtable
    // offsets relative to the lookup.
    const uint16_t count = t.u16(at + 4);
    if (!t.has(at + 6, size_t{count} * 2)) {
        return;
    }
    for (uint16_t i = 0; i < count; ++i) {
        size_t sub = at + t.u16(at + 6 + size_t{i} * 2);
        uint16_t sub_type = type;
        if (type == kExtension) {
            // An extension subtable of format 1 names the real lookup type and a 32-bit offset
            // relative to itself.
            if (t.u16(sub) != 1) {
                continue;
            }
            sub_type = t.u16(sub + 2);
            sub += t.u32(sub + 4);
        }
        if (sub_type == kSingleSubstitution) {
            read_single_substitution(t, sub, forms);
        }
    }
}

}  // namespace

std::unordered_map<uint32_t, uint32_t> parse_vertical_forms(std::vector<uint8_t> gsub) {
    std::unordered_map<uint32_t, uint32_t> forms;
    // Ten bytes cover the version and the script, feature and lookup list offsets; the latter two
    // sit at 6 and 8, relative to the table start.
    if (gsub.size() < 10) {
        return forms;
    }
    const Table t(std::move(gsub));
    const size_t features = t.u16(6);
    const size_t lookups = t.u16(8);
    const uint16_t feature_count = t.u16(features);
    const uint16_t lookup_count = t.u16(lookups);
    // Feature records are 6 bytes (tag, then offset); lookup list entries are 2-byte offsets.
    if (!t.has(features + 2, size_t{feature_count} * 6) || !t.has(lookups + 2, size_t{lookup_count} * 2)) {
        return forms;
    }
    // `vert` first; `vrt2` (the fuller set where a font has both) may then refine it.
    for (const uint32_t wanted : {Tag('v', 'e', 'r', 't'), Tag('v', 'r', 't', '2')}) {
        // A set merges lookup indices repeated across several records of one tag and visits each
        // once, lowest first.
        std::set<uint16_t> indices;
        for (uint16_t i = 0; i < feature_count; ++i) {
            const size_t rec = features + 2 + size_t{i} * 6;
            if (t.u32(rec) != wanted) {
                continue;
            }
            // A feature table, relative to the feature list, holds a parameters offset, the index
            // count and the lookup indices.
            const size_t feature = features + t.u16(rec + 4);
            const uint16_t n = t.u16(feature + 2);
            if (!t.has(feature + 4, size_t{n} * 2)) {
                continue;
            }
            for (uint16_t k = 0; k < n; ++k) {
                indices.insert(t.u16(feature + 4 + size_t{k} * 2));
            }
        }
        for (uint16_t index : indices) {
            // Indices past the lookup list are dropped.
            if (index < lookup_count) {
                read_lookup(t, lookups + t.u16(lookups + 2 + size_t{index} * 2), forms);
            }
        }
    }
    return forms;
}

std::unordered_map<uint32_t, uint32_t> read_vertical_forms(FT_Face face) {
    // A first call with a null buffer only asks FreeType for the table's length; a face without
    // GSUB fails here and gives no forms.
    FT_ULong length = 0;
    if (face == nullptr || FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) != 0) {
        return {};
    }
    std::vector<uint8_t> bytes(length);
    // The second call fills the buffer sized by the first.
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, bytes.data(), &length) != 0) {
        return {};
    }
    return parse_vertical_forms(std::move(bytes));
}

}  // namespace plat::text_detail
