// The installed Japanese faces (fontconfig) and the mapping of the game's face names to font files.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "platform/cp932.h"
#include "platform/text.h"
#include "platform/text_internal.h"

namespace plat {

namespace {

// The face the standard gothic maps to: the one the game's layout is drawn for, and the face of
// any name that matches nothing.
constexpr const char* kStandardFamily = "IPAGothic";

// The Windows faces the game names, and the IPA families that stand in for them.
struct FaceAlias {
    const char* windows;
    const char* family;
};
constexpr FaceAlias kFaceAliases[] = {
    {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"},   {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},  {"MS Gothic", "IPAGothic"},   {"MS Mincho", "IPAMincho"},
    {"MS PGothic", "IPAPGothic"},   {"MS PMincho", "IPAPMincho"},
};

bool is_ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const char* pattern_string(FcPattern* p, const char* object, int n) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(p, object, n, &s) != FcResultMatch || s == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<const char*>(s);
}

struct Families {
    std::string ascii;
    std::string ja;
    std::vector<std::string> all;
};

// A face's family names: the English (or first all-ASCII) one and the Japanese one.
Families families_of(FcPattern* p) {
    Families f;
    for (int i = 0;; ++i) {
        const char* name = pattern_string(p, FC_FAMILY, i);
        if (name == nullptr) {
            break;
        }
        const char* lang = pattern_string(p, FC_FAMILYLANG, i);
        const std::string_view l = lang != nullptr ? lang : "";
        f.all.emplace_back(name);
        if (l == "ja" && f.ja.empty()) {
            f.ja = name;
        }
        if (l == "en" && is_ascii(name)) {
            f.ascii = name;
        }
    }
    if (f.ascii.empty()) {
        for (const std::string& name : f.all) {
            if (is_ascii(name)) {
                f.ascii = name;
                break;
            }
        }
    }
    return f;
}

// Regular upright faces first, then by file, so the same family always yields the same file.
struct Candidate {
    FaceInfo info;
    int index = 0;
    bool regular = false;
};

bool better(const Candidate& a, const Candidate& b) {
    if (a.regular != b.regular) {
        return a.regular;
    }
    if (a.info.file != b.info.file) {
        return a.info.file < b.info.file;
    }
    return a.index < b.index;
}

struct FaceState {
    bool fontconfig = false;
    std::optional<std::vector<Candidate>> families;  // the sorted family list, made once
};

// Never destroyed: text_shutdown may run at exit after other statics are gone.
FaceState& face_state() {
    static FaceState& s = *new FaceState;
    return s;
}

std::vector<Candidate> japanese_candidates() {
    std::vector<Candidate> out;
    if (!text_detail::fontconfig_ready()) {
        return out;
    }
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT,
                                            FC_OUTLINE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (set == nullptr) {
        return out;
    }
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* p = set->fonts[i];
        const char* file = pattern_string(p, FC_FILE, 0);
        if (file == nullptr) {
            continue;
        }
        Families fam = families_of(p);
        // Vertical-only faces carry an "@" name; the game lists horizontal faces only.
        if (fam.ascii.empty() || fam.ascii[0] == '@') {
            continue;
        }
        Candidate c;
        c.info.family = fam.ascii;
        c.info.family_ja = fam.ja;
        c.info.file = file;
        FcPatternGetInteger(p, FC_INDEX, 0, &c.index);
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(p, FC_SLANT, 0, &slant);
        c.regular = slant == FC_SLANT_ROMAN && weight >= FC_WEIGHT_BOOK && weight <= FC_WEIGHT_MEDIUM;
        // The Japanese name when CP932 can hold it exactly, else the ASCII one.
        if (!fam.ja.empty()) {
            const std::string sjis = utf8_to_cp932(fam.ja);
            if (cp932_to_utf8(sjis) == fam.ja) {
                c.info.name = sjis;
            }
        }
        if (c.info.name.empty()) {
            c.info.name = fam.ascii;
        }
        out.push_back(std::move(c));
    }
    FcFontSetDestroy(set);
    return out;
}

// One candidate per family (the best face of it), sorted by ASCII family name. Listed once; the
// installed fonts do not change while the game runs.
const std::vector<Candidate>& japanese_families() {
    FaceState& s = face_state();
    if (s.families) {
        return *s.families;
    }
    std::map<std::string, Candidate> by_family;
    for (Candidate& c : japanese_candidates()) {
        auto it = by_family.find(c.info.family);
        if (it == by_family.end()) {
            by_family.emplace(c.info.family, std::move(c));
        } else if (better(c, it->second)) {
            it->second = std::move(c);
        }
    }
    std::vector<Candidate>& out = s.families.emplace();
    out.reserve(by_family.size());
    for (auto& [family, c] : by_family) {
        out.push_back(std::move(c));
    }
    return out;
}

std::optional<text_detail::FaceFile> family_file(std::string_view family_utf8) {
    for (const Candidate& c : japanese_families()) {
        if (same_name(c.info.family, family_utf8) ||
            (!c.info.family_ja.empty() && c.info.family_ja == family_utf8)) {
            return text_detail::FaceFile{c.info.file, c.index};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<FaceInfo> order_japanese_faces(std::vector<FaceInfo> families) {
    std::stable_sort(families.begin(), families.end(),
                     [](const FaceInfo& a, const FaceInfo& b) { return a.family < b.family; });
    // Entry 0 is the face the game draws with until the player picks another; another Japanese
    // font sorting before IPA (Droid Sans Fallback) must not take its place.
    auto first = std::find_if(families.begin(), families.end(),
                              [](const FaceInfo& f) { return f.family == kStandardFamily; });
    if (first == families.end()) {
        first = std::find_if(families.begin(), families.end(),
                             [](const FaceInfo& f) { return f.family.starts_with("IPA"); });
    }
    if (first != families.end()) {
        std::rotate(families.begin(), first, first + 1);
    }
    if (families.size() > static_cast<size_t>(kMaxJapaneseFaces)) {
        families.resize(kMaxJapaneseFaces);
    }
    return families;
}

std::vector<FaceInfo> enum_japanese_faces() {
    std::vector<FaceInfo> faces;
    for (const Candidate& c : japanese_families()) {
        faces.push_back(c.info);
    }
    return order_japanese_faces(std::move(faces));
}

std::filesystem::path pinned_gothic_file() {
    return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
}

std::filesystem::path pinned_mincho_file() {
    return "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
}

namespace text_detail {

bool fontconfig_ready() {
    FaceState& s = face_state();
    if (!s.fontconfig) {
        if (FcInit() != FcTrue) {
            return false;
        }
        s.fontconfig = true;
        text_services_used();
    }
    return true;
}

void fontconfig_release() {
    FaceState& s = face_state();
    s.families.reset();
    if (s.fontconfig) {
        FcFini();
        s.fontconfig = false;
    }
}

FaceFile find_face_file(std::string_view face_utf8) {
    std::string_view family = face_utf8;
    for (const FaceAlias& alias : kFaceAliases) {
        if (face_utf8 == alias.windows) {
            family = alias.family;
            break;
        }
    }
    if (!family.empty()) {
        if (auto f = family_file(family)) {
            return *f;
        }
    }
    if (auto f = family_file(kStandardFamily)) {
        return *f;
    }
    std::error_code ec;
    if (std::filesystem::exists(pinned_gothic_file(), ec)) {
        return FaceFile{pinned_gothic_file(), 0};
    }
    // No IPA font at all: the first Japanese family there is.
    const std::vector<Candidate>& all = japanese_families();
    if (!all.empty()) {
        return FaceFile{all.front().info.file, all.front().index};
    }
    return {};
}

}  // namespace text_detail

}  // namespace plat
