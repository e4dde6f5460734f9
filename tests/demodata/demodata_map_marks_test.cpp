// The marked version of the provinces' pieces on the demo pictures: the house choice marks the
// provinces that offer a house with it, the map marks the player's own provinces and a list's
// provinces with it, and the small map the player's own. A player must tell it at a glance from
// every colour the whole-country map shows (its land, its sea, the pieces' edges) and from the
// plain and pointed pieces, and it stays as dark as the map so that the white lines written over
// the map still read on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demo_folder.h"
#include "map/kuni_piece.h"
#include "picture_canvas.h"

namespace demo_test {
namespace {

// CIE L*a*b* of an sRGB colour (D65 white).
std::array<double, 3> Lab(const Pixel& p) {
    double lin[3];
    for (int i = 0; i < 3; ++i) {
        const double c = p[i] / 255.0;
        lin[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    const double xyz[3] = {(0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047,
                           0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2],
                           (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883};
    double f[3];
    for (int i = 0; i < 3; ++i)
        f[i] = xyz[i] > 216.0 / 24389.0 ? std::cbrt(xyz[i]) : (24389.0 / 27.0 * xyz[i] + 16.0) / 116.0;
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

// CIE76 colour difference: the distance of two colours in L*a*b*.
double Delta_E(const Pixel& a, const Pixel& b) {
    const std::array<double, 3> la = Lab(a);
    const std::array<double, 3> lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

std::string Text(const Pixel& p) {
    return "(" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + ")";
}

// The colour most of a piece is painted in: the commonest pixel of its rectangle that is not the
// colour key.
Pixel Fill(const Bmp& sheet, int left, int top, int right, int bottom) {
    std::map<Pixel, int> counts;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel p = sheet.At(x, y);
            if (p != Pixel{0, 0, 0})
                ++counts[p];
        }
    }
    return counts.empty() ? Pixel{0, 0, 0} : Commonest(counts);
}

struct MarkedPiece {
    std::string what;
    const Bmp* sheet;
    int left, top, right, bottom;
};

// How far (CIE76) the marked pieces' colour lies at least from every other colour of the map. The
// land and the sea, which no player mixes up, lie 46 apart; a mark must stand nearly as far from
// each. A blue-grey 16 from the sea's waves and 26 from the land was taken in play for a province
// that offers nothing.
constexpr double kApart = 40.0;

TEST(DemoMapMarks, TheMarkedPiecesStandApartFromTheMapAndStayDarkUnderItsWhiteLines) {
    // Every colour the whole-country maps show: their sea and the plain pieces laid on them.
    std::set<Pixel> others;
    for (const char* file : {"map\\zmap.bmp", "map\\zmap2.bmp"}) {
        const Bmp map = Bmp_Read(file);
        ASSERT_GT(map.width, 0) << file;
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x)
                others.insert(map.At(x, y));
        }
    }
    // The piece sheets of every scene: the whole-country pieces in their three versions (provinces
    // 48 on in the second sheet), province 0's inset, and the small map's pieces in the first.
    const std::array<std::array<const char*, 2>, 2> pairs = {
        {{"map\\Zenkuni01.bmp", "map\\Zenkuni02.bmp"}, {"map\\zenkuni03.bmp", "map\\zenkuni04.bmp"}}};
    std::array<std::array<Bmp, 2>, 2> sheets;
    std::vector<MarkedPiece> marked;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& pair = pairs[i];
        for (size_t j = 0; j < 2; ++j) {
            sheets[i][j] = Bmp_Read(pair[j]);
            ASSERT_GT(sheets[i][j].width, 0) << pair[j];
        }
        const Bmp& first = sheets[i][0];
        const Bmp& second = sheets[i][1];
        for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
            const kuni_piece_row& r = kuni_piece_table[p];
            const Bmp& sheet = p < KUNI_PIECE_SURFACE3_FIRST ? first : second;
            const int w = r.right - r.left;
            for (int v = 0; v < 2; ++v)
                others.insert(Fill(sheet, r.left + v * w, r.top, r.right + v * w, r.bottom));
            marked.push_back({std::string(pair[0]) + " province " + std::to_string(p), &sheet, r.left + 2 * w,
                              r.top, r.right + 2 * w, r.bottom});
            const syoukuni_piece_row& s = syoukuni_piece_table[p];
            others.insert(Fill(first, s.left, s.top, s.right, s.bottom));
            marked.push_back({std::string(pair[0]) + " small piece " + std::to_string(p), &first,
                              s.left + 2 * s.shift, s.top, s.right + 2 * s.shift, s.bottom});
        }
        const kuni_piece_rect& in = KUNI0_INSET;
        const kuni_piece_rect& lit = KUNI0_INSET_HIGHLIGHT;
        const int w = lit.right - lit.left;
        others.insert(Fill(first, in.left, in.top, in.right, in.bottom));
        others.insert(Fill(first, lit.left + w, lit.top, lit.right + w, lit.bottom));
        marked.push_back({std::string(pair[0]) + " province 0's inset", &first, lit.left + 2 * w, lit.top,
                          lit.right + 2 * w, lit.bottom});
    }
    // The mark nearest to another colour, and how many lie nearer than kApart.
    double worst = 1e9;
    std::string worst_what;
    int near_ones = 0;
    for (const MarkedPiece& m : marked) {
        const Pixel mark = Fill(*m.sheet, m.left, m.top, m.right, m.bottom);
        double nearest = 1e9;
        for (const Pixel& o : others) {
            const double d = Delta_E(mark, o);
            nearest = std::min(nearest, d);
            if (d < worst) {
                worst = d;
                worst_what =
                    m.what + ": marked " + Text(mark) + " lies " + std::to_string(d) + " from " + Text(o);
            }
        }
        near_ones += nearest < kApart ? 1 : 0;
        // White lines over the map read at 4.5 to 1 on every pixel of the marked piece.
        for (int y = m.top; y < m.bottom; ++y) {
            for (int x = m.left; x < m.right; ++x) {
                const Pixel p = m.sheet->At(x, y);
                const double contrast = Contrast(p, {255, 255, 255});
                if (contrast < 4.5) {
                    ADD_FAILURE() << m.what << ": " << Text(p) << " gives white " << contrast << " to 1";
                    y = m.bottom;
                    break;
                }
            }
        }
    }
    EXPECT_GE(worst, kApart) << near_ones << " of " << marked.size()
                             << " marked pieces lie too near a colour of the map or of its plain and pointed "
                                "pieces; the nearest, "
                             << worst_what;
}

}  // namespace
}  // namespace demo_test
