// The fixed geography of the demo world: castles stored grouped by province, their marks on the
// 480 x 480 province map pictures, the road network inside and across neighbouring provinces, the
// ports of the sea-route table with their sea areas, the province map lists and road markers, and
// the values every scenario starts from.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "core/fixed_ids.h"
#include "data/kaiiki_route.h"
#include "data/siro_zahyou.h"
#include "demo_random.h"
#include "world.h"

namespace demo {
namespace {

constexpr int kMapSize = 480;
constexpr int kMarkMin = 24;           // a mark (32 x 32, with its flag and plate) stays inside the picture
constexpr int kMarkMax = 424;          // its top-left corner at most here
constexpr int kInternalDegreeMax = 5;  // road links inside a province, leaving room for crossings
constexpr int kPartACastles = 13;      // province 0, part a: castles 0 to 12

int Distance2(Point a, Point b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return dx * dx + dy * dy;
}

int IntSqrt(int v) {
    int r = 0;
    while ((r + 1) * (r + 1) <= v) {
        ++r;
    }
    return r;
}

// Keeps a mark drawn at a map's edge inside the picture.
Point Clamp(Point p) {
    constexpr int kEdgeMin = 8;
    constexpr int kEdgeMax = kMapSize - 40;
    return {std::clamp(p.x, kEdgeMin, kEdgeMax), std::clamp(p.y, kEdgeMin, kEdgeMax)};
}

class GeographyBuilder {
public:
    Geography Build();

private:
    void Ranges();
    void Marks();
    void InternalRoads();
    void Crossings();
    void RoadDetails();
    void Maps();
    void Values();

    int AddRoad(int a, int b);
    bool Linked(int a, int b) const;
    int Degree(int c) const { return static_cast<int>(g_.castles[c].roads.size()); }
    int InternalDegree(int c) const;
    // Own castles of a map picture: a province, or one part of province 0.
    std::vector<int> MapCastles(int province, int part) const;
    void ConnectMap(const std::vector<int>& castles);
    void AddShortRoads(const std::vector<std::vector<int>>& pictures, int count);
    int PickBorderCastle(int province, int part, Point toward, const std::vector<int>& taken) const;

    Geography g_;
    DemoRandom random_{0x68A3D5C1u};
    std::vector<std::pair<int, int>> crossings_;  // roads between provinces, by road index order
};

void GeographyBuilder::Ranges() {
    int first = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        g_.first_castle[p] = first;
        first += kProvinces[p].castles;
        g_.end_castle[p] = first;
    }
    if (first != SIRO_MAX) {
        std::abort();  // the province table must hold exactly the 600 castles
    }
    const std::vector<std::string> names = Castle_Names(SIRO_MAX);
    g_.castles.resize(SIRO_MAX);
    for (int p = 0; p < KUNI_MAX; ++p) {
        for (int c = g_.first_castle[p]; c < g_.end_castle[p]; ++c) {
            g_.castles[c].province = p;
            g_.castles[c].name = names[c];
            g_.castles[c].map_part = (p == KUNI_BUNKATU && c >= kPartACastles) ? 1 : 0;
        }
    }
    for (const PortArea& port : kPortAreas) {
        if (!kProvinces[g_.castles[port.castle].province].coastal) {
            std::abort();  // a port stands only on a shore
        }
        g_.castles[port.castle].port = true;
        g_.castles[port.castle].sea_area = port.area;
    }
    for (const ProvinceLink& link : kProvinceLinks) {
        g_.neighbours[link.a].push_back(link.b);
        g_.neighbours[link.b].push_back(link.a);
    }
    for (auto& list : g_.neighbours) {
        std::sort(list.begin(), list.end());
    }
}

std::vector<int> GeographyBuilder::MapCastles(int province, int part) const {
    std::vector<int> out;
    for (int c = g_.first_castle[province]; c < g_.end_castle[province]; ++c) {
        if (g_.castles[c].map_part == part) {
            out.push_back(c);
        }
    }
    return out;
}

void GeographyBuilder::Marks() {
    const siro_zahyou_rec* zahyou = Siro_Zahyou_Table();
    for (int p = 0; p < KUNI_MAX; ++p) {
        for (int part = 0; part < (p == KUNI_BUNKATU ? 2 : 1); ++part) {
            const std::vector<int> castles = MapCastles(p, part);
            // The picture's random stream is still drawn, so the streams forked after it stay.
            random_.Fork(static_cast<uint64_t>(p) * 2 + static_cast<uint64_t>(part) + 1);
            // The picture shows its castles as the walks' map space places them, stretched to fill
            // the picture: the province map is a close view of the whole country.
            Point lo{INT32_MAX, INT32_MAX};
            Point hi{INT32_MIN, INT32_MIN};
            for (int c : castles) {
                lo = {std::min(lo.x, int{zahyou[c].x}), std::min(lo.y, int{zahyou[c].y})};
                hi = {std::max(hi.x, int{zahyou[c].x}), std::max(hi.y, int{zahyou[c].y})};
            }
            auto stretch = [](int v, int low, int high) {
                return high == low ? (kMarkMin + kMarkMax) / 2
                                   : kMarkMin + (v - low) * (kMarkMax - kMarkMin) / (high - low);
            };
            for (int k : castles) {
                CastleGeo& c = g_.castles[k];
                c.mark = {stretch(zahyou[k].x, lo.x, hi.x), stretch(zahyou[k].y, lo.y, hi.y)};
                if (c.port) {
                    // The port mark sits beside the castle, on the side with room.
                    c.port_mark = c.mark.x + 60 < kMapSize ? Point{c.mark.x + 34, c.mark.y + 8}
                                                           : Point{c.mark.x - 26, c.mark.y + 8};
                }
            }
        }
    }
}

bool GeographyBuilder::Linked(int a, int b) const {
    for (int r : g_.castles[a].roads) {
        if (g_.roads[r].a == b || g_.roads[r].b == b) {
            return true;
        }
    }
    return false;
}

int GeographyBuilder::InternalDegree(int c) const {
    int n = 0;
    for (int r : g_.castles[c].roads) {
        const Road& road = g_.roads[r];
        n += g_.castles[road.a].province == g_.castles[road.b].province ? 1 : 0;
    }
    return n;
}

int GeographyBuilder::AddRoad(int a, int b) {
    Road road;
    road.a = static_cast<int16_t>(std::min(a, b));
    road.b = static_cast<int16_t>(std::max(a, b));
    g_.roads.push_back(road);
    const int index = static_cast<int>(g_.roads.size()) - 1;
    g_.castles[a].roads.push_back(index);
    g_.castles[b].roads.push_back(index);
    return index;
}

// A spanning tree of shortest roads over the castles of one picture. Castles already linked count
// as joined.
void GeographyBuilder::ConnectMap(const std::vector<int>& castles) {
    const int n = static_cast<int>(castles.size());
    std::vector<bool> in_tree(static_cast<size_t>(n), false);
    in_tree[0] = true;
    for (int added = 1; added < n; ++added) {
        int best_from = -1;
        int best_to = -1;
        int best_d = 0;
        for (int i = 0; i < n; ++i) {
            if (!in_tree[i] || InternalDegree(castles[i]) >= kInternalDegreeMax) {
                continue;
            }
            for (int j = 0; j < n; ++j) {
                if (in_tree[j]) {
                    continue;
                }
                const int d = Linked(castles[i], castles[j])
                                  ? -1
                                  : Distance2(g_.castles[castles[i]].mark, g_.castles[castles[j]].mark);
                if (best_from < 0 || d < best_d) {
                    best_from = i;
                    best_to = j;
                    best_d = d;
                }
            }
        }
        if (best_from < 0) {
            std::abort();  // every castle of the picture has its internal roads already
        }
        if (best_d >= 0) {
            AddRoad(castles[best_from], castles[best_to]);
        }
        in_tree[best_to] = true;
    }
}

// The shortest further roads inside each of the pictures, up to the wanted number.
void GeographyBuilder::AddShortRoads(const std::vector<std::vector<int>>& pictures, int count) {
    struct Candidate {
        int d;
        int a;
        int b;
    };
    std::vector<Candidate> candidates;
    for (const std::vector<int>& castles : pictures) {
        for (size_t i = 0; i < castles.size(); ++i) {
            for (size_t j = i + 1; j < castles.size(); ++j) {
                candidates.push_back({Distance2(g_.castles[castles[i]].mark, g_.castles[castles[j]].mark),
                                      castles[i], castles[j]});
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& x, const Candidate& y) { return x.d < y.d; });
    for (const Candidate& c : candidates) {
        if (count <= 0) {
            return;
        }
        if (!Linked(c.a, c.b) && InternalDegree(c.a) < kInternalDegreeMax &&
            InternalDegree(c.b) < kInternalDegreeMax) {
            AddRoad(c.a, c.b);
            --count;
        }
    }
    if (count > 0) {
        std::abort();  // the pictures have no room for the roads asked for
    }
}

// Crossings leaving each province, counted before they are built (province 0 needs the number).
int CrossingCount(int a, int b) {
    if ((a == KUNI_BUNKATU && b == 1) || (a == 1 && b == KUNI_BUNKATU)) {
        return 3;  // part a of 陸奥 to 出羽's castles 30, 31 and 42
    }
    return (kProvinces[a].castles >= 8 && kProvinces[b].castles >= 8) ? 2 : 1;
}

void GeographyBuilder::InternalRoads() {
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (p != KUNI_BUNKATU) {
            const std::vector<int> castles = MapCastles(p, 0);
            ConnectMap(castles);
            AddShortRoads({castles}, kProvinces[p].castles / 3);
            continue;
        }
        // Province 0: its map carries 48 road markers plus the fixed marker 50 for the road of
        // castles 17 and 19, so exactly 49 roads are drawn on its two pictures.
        int crossings = 0;
        for (int q : g_.neighbours[p]) {
            crossings += CrossingCount(p, q);
        }
        const std::vector<int> part_a = MapCastles(p, 0);
        const std::vector<int> part_b = MapCastles(p, 1);
        AddRoad(MICHI_TOKUBETU_SIRO, MICHI_TOKUBETU_RINSETU);
        // Two roads join the parts, from the bottom of part a (castles 10 and 12).
        AddRoad(12, part_b[0]);
        AddRoad(10, part_b[1]);
        ConnectMap(part_a);
        ConnectMap(part_b);
        AddShortRoads({part_a, part_b}, 49 - crossings - static_cast<int>(g_.roads.size()));
    }
}

int GeographyBuilder::PickBorderCastle(int province, int part, Point toward,
                                       const std::vector<int>& taken) const {
    int best = -1;
    long best_score = 0;
    for (int c = g_.first_castle[province]; c < g_.end_castle[province]; ++c) {
        if ((part >= 0 && g_.castles[c].map_part != part) || Degree(c) >= SIRO_RINSETU_MAX - 1 ||
            std::find(taken.begin(), taken.end(), c) != taken.end()) {
            continue;
        }
        const Point m = g_.castles[c].mark;
        long score = static_cast<long>(m.x - kMapSize / 2) * toward.x +
                     static_cast<long>(m.y - kMapSize / 2) * toward.y;
        // A castle that already carries a crossing is taken only when nothing else faces that way.
        for (const auto& [a, b] : crossings_) {
            if (a == c || b == c) {
                score -= 4000;
            }
        }
        if (best < 0 || score > best_score) {
            best = c;
            best_score = score;
        }
    }
    return best;
}

void GeographyBuilder::Crossings() {
    for (const ProvinceLink& link : kProvinceLinks) {
        const int a = link.a;
        const int b = link.b;
        const Point d{kProvinces[b].cx - kProvinces[a].cx, kProvinces[b].cy - kProvinces[a].cy};
        const Point back{-d.x, -d.y};
        // Castles already at an end of this link's crossings; a castle may serve several links.
        std::vector<int> taken;
        if (a == KUNI_BUNKATU && b == 1) {
            for (int far : {30, 31, 42}) {
                const int near = PickBorderCastle(a, 0, Point{-100, 0}, taken);
                taken.push_back(near);
                AddRoad(near, far);
                crossings_.push_back({near, far});
            }
            continue;
        }
        const int part = (a == KUNI_BUNKATU) ? 1 : -1;
        for (int k = 0; k < CrossingCount(a, b); ++k) {
            const int near = PickBorderCastle(a, part, d, taken);
            std::vector<int> far_taken = taken;
            if (b == 1) {
                // 出羽's castles shown on part a stay for part a.
                far_taken.insert(far_taken.end(), {30, 31, 42});
            }
            const int far = PickBorderCastle(b, -1, back, far_taken);
            if (near < 0 || far < 0) {
                std::abort();  // no castle left with a free link slot on that border
            }
            taken.push_back(near);
            taken.push_back(far);
            AddRoad(near, far);
            crossings_.push_back({near, far});
        }
    }
}

void GeographyBuilder::RoadDetails() {
    std::vector<std::string> places[4];
    for (int t = 0; t < 4; ++t) {
        places[t] = Place_Names(t);
    }
    DemoRandom random = random_.Fork(101);
    for (Road& road : g_.roads) {
        const int roll = random.Below(100);
        road.terrain = roll < 40 ? 0 : roll < 60 ? 1 : roll < 80 ? 2 : 3;
        const int length = IntSqrt(Distance2(g_.castles[road.a].mark, g_.castles[road.b].mark));
        const bool crossing = g_.castles[road.a].province != g_.castles[road.b].province;
        int cost = crossing ? 8 + random.Below(9) : length / 14;
        cost += road.terrain == 3 ? 4 : road.terrain == 2 ? 2 : road.terrain;
        // A link's travel cost runs 0 to 9: the raw figure (1 to 24) scaled into 1 to 9, keeping
        // the crossings and rough roads dearer.
        cost = std::clamp(cost, 1, 24);
        road.travel_cost = static_cast<uint8_t>(1 + (cost - 1) * 8 / 23);
        road.road_value =
            static_cast<uint16_t>(3000 + random.Below(91) * 100 - (road.terrain == 3 ? 1500 : 0));
        const std::vector<std::string>& names = places[road.terrain];
        road.place = names[random.Below(static_cast<int>(names.size()))];
    }
}

void GeographyBuilder::Maps() {
    g_.maps.resize(KUNI_MAX);
    int other_ports_total = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        ProvinceMap& map = g_.maps[p];
        for (int c = g_.first_castle[p]; c < g_.end_castle[p]; ++c) {
            if (g_.castles[c].port) {
                map.ports.push_back({static_cast<int16_t>(c), g_.castles[c].port_mark});
            }
        }
        std::vector<std::pair<int16_t, int16_t>> inside;
        std::vector<std::pair<int16_t, int16_t>> across;
        for (const Road& road : g_.roads) {
            const int pa = g_.castles[road.a].province;
            const int pb = g_.castles[road.b].province;
            if (pa == p && pb == p) {
                if (!(p == KUNI_BUNKATU && road.a == MICHI_TOKUBETU_SIRO &&
                      road.b == MICHI_TOKUBETU_RINSETU)) {
                    inside.push_back({road.a, road.b});
                }
            } else if (pa == p || pb == p) {
                const int own = pa == p ? road.a : road.b;
                const int far = pa == p ? road.b : road.a;
                across.push_back({static_cast<int16_t>(own), static_cast<int16_t>(far)});
            }
        }
        map.road_pairs = inside;
        map.road_pairs.insert(map.road_pairs.end(), across.begin(), across.end());
        if (map.road_pairs.size() > 49 || (p == KUNI_BUNKATU && map.road_pairs.size() != 48)) {
            std::abort();
        }
        // The castle at the far end of each crossing, drawn at the map's edge toward its province.
        for (const auto& [own, far] : across) {
            const Point from = g_.castles[own].mark;
            const int q = g_.castles[far].province;
            int dx = kProvinces[q].cx - kProvinces[p].cx;
            int dy = kProvinces[q].cy - kProvinces[p].cy;
            if (p == KUNI_BUNKATU && q == 1) {
                dx = -1;  // part a shows 出羽 to its west
                dy = 0;
            }
            const int len = std::max(1, IntSqrt(dx * dx + dy * dy));
            Point at = Clamp({from.x + dx * 72 / len, from.y + dy * 72 / len});
            // Keep clear of the other marks of the same picture.
            for (int tries = 0; tries < 8; ++tries) {
                bool clear = true;
                for (int c = g_.first_castle[p]; c < g_.end_castle[p]; ++c) {
                    clear = clear && (g_.castles[c].map_part != g_.castles[own].map_part ||
                                      Distance2(g_.castles[c].mark, at) >= 40 * 40);
                }
                for (const MapMark& m : map.others) {
                    clear = clear && (g_.castles[m.castle].map_part != g_.castles[own].map_part ||
                                      Distance2(m.at, at) >= 40 * 40);
                }
                if (clear) {
                    break;
                }
                at = Clamp({at.x - dy * 40 / len, at.y + dx * 40 / len});
            }
            map.others.push_back({far, at});
            if (g_.castles[far].port && other_ports_total < KAIIKI_ROUTE_ROWS &&
                map.other_ports.size() < 16) {
                map.other_ports.push_back({far, Clamp({at.x + 34, at.y + 8})});
                ++other_ports_total;
            }
        }
        if (map.others.size() > 16 || map.ports.size() > 30) {
            std::abort();
        }
    }
}

void GeographyBuilder::Values() {
    DemoRandom random = random_.Fork(202);
    // Provinces with mines of gold or silver, and how many of their castles hold one.
    const std::pair<int, int> mines[] = {{0, 2},  {1, 1},  {10, 1}, {18, 2}, {20, 1},
                                         {22, 2}, {38, 1}, {42, 2}, {57, 1}};
    for (int p = 0; p < KUNI_MAX; ++p) {
        const int first = g_.first_castle[p];
        const int n = g_.end_castle[p] - first;
        std::vector<int> weight(static_cast<size_t>(n));
        int total = 0;
        for (int& w : weight) {
            w = random.Range(50, 150);
            total += w;
        }
        for (int i = 0; i < n; ++i) {
            CastleGeo& c = g_.castles[first + i];
            const long koku = static_cast<long>(kProvinces[p].koku_man) * 10000 * weight[i] / total;
            c.kokudaka = static_cast<int32_t>(std::max(1000L, koku / 100 * 100));
            c.max_kokudaka = c.kokudaka / 100 * random.Range(115, 160);
            c.development = random.Percent(70) ? c.max_kokudaka / 10 : 0;
            c.town = static_cast<uint16_t>(std::clamp(c.kokudaka / 15 + random.Range(-100, 300), 100, 6000));
            c.max_town = static_cast<uint16_t>(std::min(50000, c.town * random.Range(130, 200) / 100));
            const int terrain_roll = random.Below(100);
            c.terrain = (c.port && random.Percent(50)) ? SIRO_TERRAIN_SEA
                        : terrain_roll < 30            ? SIRO_TERRAIN_MOUNTAIN
                        : terrain_roll < 50            ? SIRO_TERRAIN_FORTIFIED_MOUNTAIN
                        : terrain_roll < 85            ? SIRO_TERRAIN_FLAT
                                                       : SIRO_TERRAIN_RIVERBANK;
            c.kind = static_cast<uint8_t>(random.Range(1, 8));
            c.level = static_cast<uint8_t>(random.Range(5, 40));
            c.max_level = static_cast<uint8_t>(std::min(100, c.level + random.Range(5, 30)));
            c.fighting_capacity = static_cast<uint16_t>(200 + c.level * 40 + c.kind * 50);
            if (c.port) {
                c.port_level = static_cast<int16_t>(random.Range(10, 60));
                c.ships = {static_cast<int16_t>(random.Range(0, 10)),
                           static_cast<int16_t>(random.Range(0, 4)), 0};
            }
            c.support = static_cast<uint8_t>(random.Range(60, 150));
            c.public_order = static_cast<uint8_t>(random.Range(70, 140));
            c.separation = static_cast<uint8_t>(random.Range(5, 35));
            c.separation_step = static_cast<uint8_t>(random.Range(3, 10));
            c.soldier_rate = static_cast<uint16_t>(random.Range(200, 320));
            c.economy_level = static_cast<uint8_t>(random.Range(40, 99));
            c.training = static_cast<uint8_t>(random.Range(30, 90));
        }
        for (const auto& [province, count] : mines) {
            if (province != p) {
                continue;
            }
            for (int k = 0; k < count; ++k) {
                // The first mine lies at the province's richest castle, where a house is likely to
                // sit; the draw is made all the same, so the rest of the world stays as it was.
                int at = random.Below(n);
                if (k == 0) {
                    at = static_cast<int>(
                        std::max_element(
                            g_.castles.begin() + first, g_.castles.begin() + first + n,
                            [](const CastleGeo& a, const CastleGeo& b) { return a.kokudaka < b.kokudaka; }) -
                        (g_.castles.begin() + first));
                }
                CastleGeo& c = g_.castles[first + at];
                c.mine = random.Range(100, 600);
                c.max_mine = c.mine * 3 / 2;
            }
        }
    }
}

Geography GeographyBuilder::Build() {
    Ranges();
    Marks();
    InternalRoads();
    Crossings();
    RoadDetails();
    Maps();
    Values();
    return std::move(g_);
}

}  // namespace

const Geography& Demo_Geography() {
    static const Geography geography = GeographyBuilder().Build();
    return geography;
}

}  // namespace demo
