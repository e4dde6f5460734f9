// Bitmap loading and the scene picture sets.
#include "gfx/bitmap_load.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/window.h"

namespace {

// The surface that holds the province map: its road markers are recoloured while it loads.
constexpr int kMapSurface = 5;
// The link whose cost colours marker 50 whatever the province.
constexpr int16_t kMichi50From = 17;
constexpr int16_t kMichi50To = 19;
constexpr int kMichi50 = 50;
constexpr int kRankCount = 7;

// A picture the game cannot go on without is named to the player before the game ends, and the
// process ends with this status.
constexpr char kBoxTitle[] = "覇道連環IV";
constexpr char kGazouSippaiText[] = "「%s」を読み込めませんでした、覇道連環Ⅳを終了します";
constexpr int kGazouSippaiExit = 1;

// The file of the picture being loaded. Every screen change loads several full-screen pictures,
// so one buffer keeps its room from load to load (main thread only).
std::string gamen_bmp_file;

constexpr plat::BmpLimits kGamenBmpLimits{false, kGamenBmpMaxWidth, kGamenBmpMaxHeight};

// The same path one folder up, kept to the length a path may have.
std::string Bmp_Parent_Path(const char* path) {
    std::string parent = std::string("..\\") + path;
    if (parent.size() > 259) {
        parent.resize(259);
    }
    return parent;
}

// The path as given, else the same one folder up (the platform keeps "..\" to the data folder's
// parent), into gamen_bmp_file. A file longer than any picture a work surface takes is refused
// unread.
bool Gamen_Bmp_Read(const char* path) {
    const size_t max_bytes = plat::bmp_file_max_bytes(kGamenBmpLimits);
    if (plat::read_file_into(path, gamen_bmp_file, max_bytes)) {
        return true;
    }
    return plat::read_file_into(Bmp_Parent_Path(path), gamen_bmp_file, max_bytes);
}

// The message box naming the picture, then the end of the game. Once the window has gone (an
// earlier picture of the same set failed) nothing more is shown.
void Gazou_Sippai(const char* path) {
    if (!plat::window_exists()) {
        return;
    }
    char text[320];
    std::snprintf(text, sizeof text, kGazouSippaiText, path);
    // The window hides the system cursor; the box must be answerable with the mouse.
    plat::cursor_show(true);
    plat::message_box(text, kBoxTitle, plat::Buttons::Ok, plat::Icon::None, true);
    plat::destroy_window(kGazouSippaiExit);
}

// A frame kit's file: rank 0 to 6 and the letter of the part.
void Kit_Path(char (&path)[32], int rank, char letter) {
    std::snprintf(path, sizeof path, "kfz\\kit_0%d%c.bmp", rank + 1, letter);
}

// A colour as a 16-bit pixel, each channel shifted right by its loss and left to its place (the
// shifts as plain values: the loop over the pixels of a picture keeps them in registers).
inline uint16_t Pixel_Pack(unsigned red, unsigned green, unsigned blue, unsigned red_loss, unsigned red_pos,
                           unsigned green_loss, unsigned green_pos, unsigned blue_loss, unsigned blue_pos) {
    return static_cast<uint16_t>(((red >> (red_loss & 31)) << (red_pos & 31)) |
                                 ((green >> (green_loss & 31)) << (green_pos & 31)) |
                                 ((blue >> (blue_loss & 31)) << (blue_pos & 31)));
}

// One row of a 24-bit picture as 16-bit pixels. A function of its own, so that the shifts stay in
// registers over the row and the compiler can run the loop on vectors.
[[gnu::noinline]] void Bmp_Row_Convert(uint16_t* out, const uint8_t* p, int columns,
                                       const gamen_pixel_shift& shift) {
    const unsigned rl = shift.red_loss, rp = shift.red_pos, gl = shift.green_loss, gp = shift.green_pos,
                   bl = shift.blue_loss, bp = shift.blue_pos;
    for (int x = 0; x < columns; ++x) {
        const uint8_t* q = p + 3 * x;
        out[x] = Pixel_Pack(q[2], q[1], q[0], rl, rp, gl, gp, bl, bp);
    }
}

// Pictures converted lately, each kept as its pixels with the identity of the file they came from.
// The frame kits and the map pictures are loaded again whenever the acting house or the phase
// changes; a picture whose file is known unchanged is neither read nor converted again, and a
// surface known to hold it still (unchanged since it was loaded there) is not even written. A
// kept picture is used only for a settled file of exactly the same identity, pixel layout and
// size; the province map is kept without its road markers recoloured (their colours follow the
// tables), with where they stand, and recoloured at each load.
// Main thread only; it holds no game state, only what a load would compute again.
struct bmp_memo_holder {
    const plat::Surface* surface = nullptr;
    uint64_t stamp = 0;  // the surface's stamp just after the picture was put there
};
struct bmp_memo_entry {
    plat::FileIdentity file;
    gamen_pixel_shift shift{};
    int rows = 0;
    int columns = 0;
    int image_width = 0;
    int image_height = 0;
    std::vector<uint16_t> pixels;
    // The province map's road markers (pure reds of the file) by pixel, row by row, when known:
    // the kept pixels are the picture without their recolouring, which follows the tables.
    struct road_mark {
        uint32_t at;
        uint8_t red;
    };
    std::vector<road_mark> roads;
    bool roads_known = false;
    std::vector<bmp_memo_holder> holders;
    uint64_t used = 0;
};
// What the kept pictures may hold: a turn's full-screen pictures (the frame kits, the map, its
// pieces and wall) and its event pictures.
constexpr size_t kBmpMemoBytes = size_t{24} << 20;
std::vector<bmp_memo_entry> bmp_memo;
uint64_t bmp_memo_clock = 0;

size_t Bmp_Memo_Size(const bmp_memo_entry& m) {
    return m.pixels.size() * sizeof(uint16_t);
}

bool Shift_Same(const gamen_pixel_shift& a, const gamen_pixel_shift& b) {
    return a.red_pos == b.red_pos && a.green_pos == b.green_pos && a.blue_pos == b.blue_pos &&
           a.red_loss == b.red_loss && a.green_loss == b.green_loss && a.blue_loss == b.blue_loss;
}

// The identity of the file Gamen_Bmp_Read would read for `path`: the path as given, else the
// same one folder up. Nothing when neither is there.
std::optional<plat::FileIdentity> Bmp_File_Identity(const char* path) {
    if (std::optional<plat::FileIdentity> id = plat::file_identity(path))
        return id;
    return plat::file_identity(Bmp_Parent_Path(path));
}

// The kept picture of this settled file for a surface of this layout and size, or null.
bmp_memo_entry* Bmp_Memo_Find(const plat::FileIdentity& file, const gamen_pixel_shift& shift,
                              const plat::Surface& s) {
    for (bmp_memo_entry& m : bmp_memo) {
        if (m.file == file && Shift_Same(m.shift, shift) && m.rows == std::min(m.image_height, s.height()) &&
            m.columns == std::min(m.image_width, s.width())) {
            m.used = ++bmp_memo_clock;
            return &m;
        }
    }
    return nullptr;
}

// `s` holds the picture of `m` from now on (until it changes, which changes its stamp). A surface
// holds one picture at a time: it is no longer counted as holding any other.
void Bmp_Memo_Held(bmp_memo_entry& m, const plat::Surface& s) {
    for (bmp_memo_entry& other : bmp_memo) {
        std::erase_if(other.holders, [&s](const bmp_memo_holder& h) { return h.surface == &s; });
    }
    // A surface being written through a lock has no stamp: what it holds is not known.
    if (s.stamp() != 0)
        m.holders.push_back({&s, s.stamp()});
}

bool Bmp_Memo_Holds(const bmp_memo_entry& m, const plat::Surface& s) {
    return std::any_of(m.holders.begin(), m.holders.end(), [&s](const bmp_memo_holder& h) {
        return h.surface == &s && h.stamp == s.stamp() && h.stamp != 0;
    });
}

// Keeps the picture just converted onto `s` in place of any kept for the same file, then lets go
// of the pictures used longest ago until the kept ones fit their room.
void Bmp_Memo_Keep(const plat::FileIdentity& file, const gamen_pixel_shift& shift, int rows, int columns,
                   int image_width, int image_height, const plat::Surface& s) {
    auto slot = std::find_if(bmp_memo.begin(), bmp_memo.end(), [&file](const bmp_memo_entry& m) {
        return m.file.device == file.device && m.file.inode == file.inode;
    });
    if (slot == bmp_memo.end()) {
        bmp_memo.emplace_back();
        slot = bmp_memo.end() - 1;
    }
    slot->file = file;
    slot->shift = shift;
    slot->rows = rows;
    slot->columns = columns;
    slot->image_width = image_width;
    slot->image_height = image_height;
    slot->pixels.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int y = 0; y < rows; ++y) {
        std::memcpy(slot->pixels.data() + static_cast<size_t>(y) * columns, s.row(y),
                    static_cast<size_t>(columns) * sizeof(uint16_t));
    }
    slot->roads.clear();
    slot->roads_known = false;
    slot->holders.clear();
    slot->used = ++bmp_memo_clock;
    Bmp_Memo_Held(*slot, s);
    size_t total = 0;
    for (const bmp_memo_entry& m : bmp_memo)
        total += Bmp_Memo_Size(m);
    while (total > kBmpMemoBytes && bmp_memo.size() > 1) {
        auto oldest = std::min_element(
            bmp_memo.begin(), bmp_memo.end(),
            [](const bmp_memo_entry& a, const bmp_memo_entry& b) { return a.used < b.used; });
        total -= Bmp_Memo_Size(*oldest);
        bmp_memo.erase(oldest);
    }
}

// Any picture kept as held by `s` is no longer: it has just been drawn over by a load.
void Bmp_Memo_Forget_Holder(const plat::Surface& s) {
    for (bmp_memo_entry& m : bmp_memo) {
        std::erase_if(m.holders, [&s](const bmp_memo_holder& h) { return h.surface == &s; });
    }
}

// The road markers of a 24-bit picture, row by row: its pure reds.
void Bmp_Roads_Find(const plat::BmpLayout& image, int rows, int columns, bmp_memo_entry& m) {
    m.roads.clear();
    for (int y = 0; y < rows; ++y) {
        const uint8_t* p = image.row(y);
        for (int x = 0; x < columns; ++x, p += 3) {
            if (p[2] != 0 && p[1] == 0 && p[0] == 0)
                m.roads.push_back({static_cast<uint32_t>(y * columns + x), p[2]});
        }
    }
    m.roads_known = true;
}

// The road markers of the province map on `s` recoloured by the cost of the road each names; a
// marker that names none keeps its red. The surface no longer holds the kept picture.
void Bmp_Roads_Colour(const bmp_memo_entry& m, const gamen_pixel_shift& shift, plat::Surface& s) {
    for (const bmp_memo_entry::road_mark& r : m.roads) {
        gamen_rgb road{};
        if (Map_MichiIro_Get(r.red, &road) != 1)
            continue;
        const int x = static_cast<int>(r.at % static_cast<uint32_t>(m.columns));
        const int y = static_cast<int>(r.at / static_cast<uint32_t>(m.columns));
        s.set_pixel(x, y, Gamen_Pixel_Make(shift, road.red, road.green, road.blue));
    }
    Bmp_Memo_Forget_Holder(s);
}

int Koujousen_Haikei_Index() {
    if (!Siro_Id_Valid(kassen.kassen_siro)) {
        Debug_Trace_Out("Koujousen_KihonHaikei_Load", kassen.kassen_siro, 0);
        return -1;
    }
    return siro_table[kassen.kassen_siro].terrain;
}

}  // namespace

int Gamen_PixelShift_Make(const plat::PixelFormat& format, gamen_pixel_shift* shift) {
    const uint32_t masks[3] = {format.r_mask, format.g_mask, format.b_mask};
    int pos[3] = {};
    int loss[3] = {};
    for (int i = 0; i < 3; ++i) {
        uint32_t m = masks[i];
        if (m == 0) {
            return 0;
        }
        while ((m & 1) == 0) {
            m >>= 1;
            ++pos[i];
        }
        loss[i] = m == 31 ? 3 : 2;
    }
    *shift = {pos[0], pos[1], pos[2], loss[0], loss[1], loss[2]};
    return 1;
}

int Gamen_PixelShift_Get(int surface, gamen_pixel_shift* shift) {
    plat::Surface* s = Gamen_Surface_Get(surface);
    if (s == nullptr) {
        return 0;
    }
    return Gamen_PixelShift_Make(s->format(), shift);
}

uint16_t Gamen_Pixel_Make(const gamen_pixel_shift& shift, int red, int green, int blue) {
    return Pixel_Pack(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue),
                      static_cast<unsigned>(shift.red_loss), static_cast<unsigned>(shift.red_pos),
                      static_cast<unsigned>(shift.green_loss), static_cast<unsigned>(shift.green_pos),
                      static_cast<unsigned>(shift.blue_loss), static_cast<unsigned>(shift.blue_pos));
}

int Map_MichiIro_Get(int v, gamen_rgb* colour) {
    const int kuni = map_gamen.current_province;
    if (kuni >= KUNI_MAX) {
        return 0;
    }
    // The pair count of the record, kept to the pairs it can hold.
    const int limit = Map_Ddccf_Count_Get(kuni) + (kuni == 0 ? 3 : 2);
    if (v >= limit) {
        return 0;
    }
    int16_t from = kMichi50From;
    int16_t to = kMichi50To;
    if (v != kMichi50) {
        ddccf_pair pair{};
        // A marker past the record's 49 pairs names no road: its own value is the cost.
        from = Map_Ddccf_Pair_Get(kuni, v, &pair) == 1 ? pair.siro : -1;
        to = pair.rinsetu;
    }
    int cost = v;
    if (from != -1) {
        if (!Siro_Id_Valid(from)) {
            Debug_Trace_Out("Map_MichiIro_Get", kuni, v);
            return 0;
        }
        for (const siro_rinsetu& link : siro_table[from].rinsetu) {
            if (link.neighbour == to) {
                cost = link.travel_cost;
                break;
            }
        }
    }
    const int red = cost >= 15 ? 50 : cost >= 12 ? 100 : cost >= 7 ? 150 : cost >= 2 ? 200 : 250;
    *colour = {static_cast<uint8_t>(red), 0, 0};
    return 1;
}

int Gamen_Bmp_Load(int surface, const char* path) {
    return Gamen_Bmp_Load(surface, path, nullptr, nullptr);
}

int Gamen_Bmp_Load(int surface, const char* path, int* width, int* height) {
    plat::Surface* s = Gamen_Surface_Get(surface);
    if (s == nullptr || path == nullptr) {
        return 0;
    }
    const bool roads = surface == kMapSurface && map_gamen.road_colour_flag == 1;
    // A settled file already converted for this surface's layout is not read again; a surface
    // that still holds it is left as it is.
    std::optional<plat::FileIdentity> file;
    gamen_pixel_shift shift{};
    const bool depth_ok = gamen_desktop_bpp == 16 || gamen_desktop_bpp == 24 || gamen_desktop_bpp == 32;
    const bool layout_ok = s->format().bits == 16 && Gamen_PixelShift_Get(surface, &shift) != 0;
    if (depth_ok && layout_ok) {
        file = Bmp_File_Identity(path);
        if (file && !file->settled)
            file.reset();
    }
    bmp_memo_entry* kept = file ? Bmp_Memo_Find(*file, shift, *s) : nullptr;
    if (kept != nullptr && roads && !kept->roads_known)
        kept = nullptr;
    if (kept != nullptr) {
        if (roads || !Bmp_Memo_Holds(*kept, *s)) {
            for (int y = 0; y < kept->rows; ++y) {
                std::memcpy(s->row(y), kept->pixels.data() + static_cast<size_t>(y) * kept->columns,
                            static_cast<size_t>(kept->columns) * sizeof(uint16_t));
            }
            Bmp_Memo_Held(*kept, *s);
        }
        if (roads)
            Bmp_Roads_Colour(*kept, shift, *s);
        if (width != nullptr && height != nullptr) {
            *width = kept->image_width;
            *height = kept->image_height;
        }
        return 1;
    }
    if (!Gamen_Bmp_Read(path)) {
        return 0;
    }
    // Anything but an uncompressed 24-bit picture that fits a work surface is refused; the rows
    // are read where the file holds them.
    const std::optional<plat::BmpLayout> image = plat::bmp_layout(
        reinterpret_cast<const uint8_t*>(gamen_bmp_file.data()), gamen_bmp_file.size(), kGamenBmpLimits);
    if (!image) {
        return 0;
    }
    // Every work surface stores 16-bit pixels: the desktop depth only decides whether the
    // display is one the game runs on.
    if (!depth_ok || !layout_ok) {
        return 0;
    }
    const int rows = std::min(image->height, s->height());
    const int columns = std::min(image->width, s->width());
    // The province map is kept without its roads recoloured, and recoloured after.
    for (int y = 0; y < rows; ++y) {
        Bmp_Row_Convert(s->row(y), image->row(y), columns, shift);
    }
    // The identity is taken again after the read: a file replaced meanwhile is not kept under the
    // identity of the one before.
    const std::optional<plat::FileIdentity> after = Bmp_File_Identity(path);
    const bool keep = file && after && *after == *file;
    if (keep)
        Bmp_Memo_Keep(*file, shift, rows, columns, image->width, image->height, *s);
    else
        Bmp_Memo_Forget_Holder(*s);
    if (roads) {
        bmp_memo_entry* made = keep ? Bmp_Memo_Find(*file, shift, *s) : nullptr;
        bmp_memo_entry unkept;
        unkept.columns = columns;
        bmp_memo_entry& m = made != nullptr ? *made : unkept;
        Bmp_Roads_Find(*image, rows, columns, m);
        Bmp_Roads_Colour(m, shift, *s);
    }
    if (width != nullptr && height != nullptr) {
        *width = image->width;
        *height = image->height;
    }
    return 1;
}

const char* Gazou_Zmap_Path() {
    return sys_joutai.final_battle_mode == 1 ? "map\\zmap2.bmp" : "map\\zmap.bmp";
}

int Gazou_PlayerRank_Get() {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(house)) {
        Debug_Trace_Out("Gazou_PlayerRank_Get", house, 0);
        return 0;
    }
    return daimyouk_table[house].rank;
}

int Gazou_Set_Load(int surface, const char* path) {
    if (Gamen_Bmp_Load(surface, path) == 1) {
        return 1;
    }
    Gazou_Sippai(path != nullptr ? path : "");
    return 0;
}

int Gazou_Wall_Load(int rank) {
    char path[32];
    std::snprintf(path, sizeof path, "map\\wall0%d.bmp", rank);
    return Gazou_Set_Load(7, path) ? 1 : 0;
}

int Gazou_Kit_Load(int rank, int surface) {
    if (rank < 0 || rank >= kRankCount) {
        // No kit for such a rank: the file it would take is named.
        Debug_Trace_Out("Gazou_Kit_Load", rank, surface);
        char path[32];
        Kit_Path(path, rank, 'e');
        Gazou_Sippai(path);
        return 0;
    }
    const auto load = [rank](char letter, int target) {
        char path[32];
        Kit_Path(path, rank, letter);
        return Gazou_Set_Load(target, path);
    };
    if (sys_joutai.scene == SCENE_TAITORU) {
        return load('e', 8) && load('a', surface) ? 1 : 0;
    }
    if (!load('e', 8) || !load('f', 9) || !load('g', 10)) {
        return 0;
    }
    char letter = 'd';
    switch (sys_joutai.game_state) {
        case GAME_STATE_KOUSIN:
        case GAME_STATE_NAISEI:
            letter = 'a';
            break;
        case GAME_STATE_GAIKOU:
            letter = 'b';
            break;
        case GAME_STATE_GUNBI:
        case GAME_STATE_SENRYAKU:
            letter = 'c';
            break;
        default:
            letter =
                gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_BATTLE_AFTER ? 'c' : 'd';
            break;
    }
    return load(letter, surface) ? 1 : 0;
}

int Gazou_KitPlayer_Load() {
    return Gazou_Kit_Load(Gazou_PlayerRank_Get(), 0);
}

int Gazou_Taitoru_Reload() {
    return Gazou_Set_Load(0, "kfz\\Pk_btn_sel.bmp") && Gazou_Set_Load(4, "map\\qov_back.bmp") &&
                   Gazou_Set_Load(11, "map\\map_mark.bmp")
               ? 1
               : 0;
}

int Koujousen_KihonHaikei_Load() {
    static const char* const kTerrain[] = {"mountain", "fmountain", "flat", "water", "sea"};
    const int terrain = Koujousen_Haikei_Index();
    if (terrain < 0 || terrain > 4) {
        return 0;
    }
    // The defending side's picture when the computer attacks the player.
    char path[40];
    std::snprintf(path, sizeof path, "kfz\\%s_%c.bmp", kTerrain[terrain],
                  kassen.sikou_kougeki == 1 ? 'd' : 'c');
    return Gamen_Bmp_Load(1, path);
}

int Koujousen_Gazou_Reload() {
    Koujousen_KihonHaikei_Load();
    return Gazou_KitPlayer_Load();
}
