// The field battle's pictures: the battle maps by terrain, weather and size class, and the sheet
// of hill tiles and the cursor frame.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "battle_rules/yasen_senjou.h"
#include "pictures.h"

namespace {

constexpr int kMapTop = 26;  // the battle map is drawn at (0, 26)
constexpr int kMasuW = 64;
constexpr int kMasuH = 40;
constexpr int kKawaLeft = 368;
constexpr int kKawaRight = 432;

std::filesystem::path Out(const std::filesystem::path& out, std::string game_path) {
    std::replace(game_path.begin(), game_path.end(), '\\', '/');
    return out / game_path;
}

constexpr Rgb8 kTikeiColour[kSenjouTikeiCount] = {
    {96, 150, 70}, {150, 130, 80}, {90, 140, 100}, {110, 120, 90}};

// The weather's colour over the ground and how much of it; the snow of a thaw in patches.
struct Tenkou {
    const char* part;
    Rgb8 sky;
    int percent;
};
constexpr Tenkou kTenkou[] = {
    {"hare", {255, 250, 220}, 10},   {"kumori", {120, 120, 130}, 35},   {"kiri", {225, 225, 230}, 55},
    {"ame", {70, 90, 120}, 40},      {"kousetu", {240, 240, 250}, 60},  {"arashi", {40, 50, 70}, 55},
    {"hubuki", {250, 250, 255}, 75}, {"yukidoke", {235, 235, 240}, 30},
};

const Tenkou& Tenkou_Of(const std::string& name) {
    for (const Tenkou& t : kTenkou) {
        if (name.find(t.part) != std::string::npos)
            return t;
    }
    return kTenkou[0];
}

// The size class a map name stands for, by its terrain: plain 03 02 01 for 2 3 4, the others 03 02
// 01 for 1 2 3, and the pass's map without a size for 0.
int Kibo_Of(int tikei, const std::string& name) {
    if (tikei == 3)
        return 0;
    const int base = tikei == 0 ? 2 : 1;
    if (name.find("03.") != std::string::npos)
        return base;
    if (name.find("02.") != std::string::npos)
        return base + 1;
    return base + 2;
}

void Battle_Map_Paint(Canvas& c, int tikei, const std::string& name) {
    const Tenkou& t = Tenkou_Of(name);
    const Rgb8 ground = Mix(kTikeiColour[tikei], t.sky, t.percent);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const uint32_t h = Texture_Hash(x / 3, y / 3, static_cast<uint32_t>(tikei));
            Rgb8 p = Shade(ground, 88 + static_cast<int>(h % 20));
            if (std::string(t.part) == "yukidoke" && Texture_Hash(x / 24, y / 16, 7) % 3 == 0)
                p = Mix(p, {240, 240, 245}, 70);
            c.set(x, y, p);
        }
    }
    // Faint bands on the lanes of the size class.
    const int kibo = Kibo_Of(tikei, name);
    const int top = 110 - 20 * kibo - kMapTop;
    for (int row = 1; row <= kibo + 3; ++row) {
        const Box lane{0, top + kMasuH * row, c.width(), top + kMasuH * (row + 1)};
        for (int y = lane.top; y < lane.bottom; ++y) {
            for (int x = 0; x < c.width(); ++x) {
                if (y >= 0 && y < c.height())
                    c.set(x, y, Shade(c.get(x, y), row % 2 == 0 ? 104 : 96));
            }
        }
    }
    if (tikei == 2) {
        for (int y = 0; y < c.height(); ++y) {
            for (int x = kKawaLeft; x < kKawaRight; ++x)
                c.set(x, y, Mix(c.get(x, y), {50, 100, 170}, 75));
        }
    }
}

// The reachable battle maps: every terrain with the size classes its battlefields take, under every
// weather, fog and snow.
std::set<std::string> Names() {
    static constexpr uint8_t kKibo[kSenjouTikeiCount][3] = {{2, 3, 4}, {1, 2, 3}, {1, 2, 3}, {0, 0, 0}};
    std::set<std::string> names;
    for (uint8_t tikei = 0; tikei < kSenjouTikeiCount; ++tikei) {
        for (uint8_t kibo : kKibo[tikei]) {
            for (uint8_t tenkou = 0; tenkou <= 8; ++tenkou) {
                for (uint8_t kiri : {0, 1}) {
                    for (uint8_t snow : {0, 1}) {
                        char name[kYasenMapMeiLen];
                        if (Yasen_MapMei_Get(kibo, tikei, tenkou, kiri, snow, name))
                            names.insert(name);
                    }
                }
            }
        }
    }
    return names;
}

int Tikei_Of(const std::string& name) {
    static constexpr const char* kParts[kSenjouTikeiCount] = {"heiya_", "kouya_", "kawa_", "touge_"};
    for (int t = 0; t < kSenjouTikeiCount; ++t) {
        if (name.find(kParts[t]) != std::string::npos)
            return t;
    }
    return 0;
}

// Hill tile k, of terrain variant t and weather variant w, on black that is transparent.
void Oka_Paint(Canvas& c, int k, int t, int w) {
    const gazou_rect tile = Gazou_Ryouiki(RYOUIKI_OKA_TILES, k);
    const int x0 = tile.left;
    const int y0 = tile.top;
    static constexpr int kTerrainOfVariant[4] = {0, 2, 1, 3};
    static constexpr Rgb8 kWeather[7] = {{255, 250, 220}, {225, 225, 230}, {70, 90, 120},  {40, 50, 70},
                                         {240, 240, 250}, {235, 235, 240}, {250, 250, 255}};
    static constexpr int kPercent[7] = {10, 50, 40, 50, 60, 40, 75};
    const Rgb8 hill = Mix(Shade(kTikeiColour[kTerrainOfVariant[t]], 75), kWeather[w], kPercent[w]);
    for (int y = 0; y < kMasuH; ++y) {
        for (int x = 0; x < kMasuW; ++x) {
            const int dx = x - kMasuW / 2;
            const int dy = y - kMasuH + 4;
            if (dx * dx * 16 + dy * dy * 36 < 30 * 30 * 16)
                c.set(x0 + x, y0 + y, Shade(hill, 80 + y));
        }
    }
}

void Oka_Sheet_Write(const std::filesystem::path& out) {
    Canvas c(800, 600, kTransparent);
    for (int t = 0; t < 4; ++t) {
        for (int w = 0; w < 7; ++w)
            Oka_Paint(c, 7 * t + w, t, w);
    }
    // The cursor frame; the strip the scene wipe shows stays black.
    const gazou_rect cursor = Gazou_Ryouiki(RYOUIKI_OKA_CURSOR);
    c.frame({cursor.left, cursor.top, cursor.right, cursor.bottom}, {250, 220, 60}, 3);
    Canvas_Write(c, Out(out, "Battlemap\\oka_parts_all.bmp"));
}

}  // namespace

std::vector<std::string> Demo_Battle_Map_Names() {
    const std::set<std::string> names = Names();
    return {names.begin(), names.end()};
}

void Demo_Write_Battle_Pictures(const std::filesystem::path& out) {
    for (const std::string& name : Names()) {
        Canvas c(kDemoBattleMapWidth, kDemoBattleMapHeight, kTransparent);
        Battle_Map_Paint(c, Tikei_Of(name), name);
        Canvas_Write(c, Out(out, name));
    }
    Oka_Sheet_Write(out);
}
