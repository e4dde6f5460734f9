// The ending set-up (scene-change code 15): the texts of the ending slides and the start of the
// ending's sequence.
#include "flow/ending_setup.h"

#include <cstring>
#include <string_view>

#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/ending_text.h"
#include "core/final_battle.h"
#include "core/kassen.h"
#include "core/ongaku_settei.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/koyomi.h"
#include "gfx/bitmap_load.h"
#include "gfx/movie_slide.h"
#include "platform/cp932.h"
#include "sound/ongaku.h"

namespace {

// Widths of the fixed text fields in the ending records; a piece shorter than its width is padded
// with zero bytes, since every piece starts zeroed.
constexpr size_t kNameLen = 18;
constexpr size_t kIeLen = 8;
constexpr size_t kNengouLen = 4;

// The pieces of the ending texts.
struct ending_pieces {
    char nengou[kNengouLen];
    char nengou_table[kNengouLen];
    char ie[kIeLen];
    char tousyu[kNameLen];
    char aite_tousyu[kNameLen];
    int32_t nen;
};

// Copies exactly `bytes` bytes. Callers always pass the full field width, so a piece's zero
// padding is written into the record too.
void Put(uint8_t* record, size_t at, const void* from, size_t bytes) {
    std::memcpy(record + at, from, bytes);
}

// The bytes of a field (at most `max`, the field need not end in a terminator) that fit in
// `room` bytes without splitting a double-byte character.
size_t Field_Len(const char* text, size_t max, size_t room) {
    return plat::cp932_cut(std::string_view(text, max), room);
}

// The house's name and its head's family and given names joined, each cut to its field.
void House_Pieces(int house, char* ie, char* tousyu) {
    // Both fields are cleared first, so an invalid house, or a house whose head is invalid, leaves
    // zero bytes rather than stale text.
    std::memset(ie, 0, kIeLen);
    std::memset(tousyu, 0, kNameLen);
    if (!Daimyouk_Id_Valid(house)) {
        return;
    }
    const daimyouk& d = daimyouk_table[house];
    // The name's first 8 of its 10 bytes, cut where a character ends.
    std::memcpy(ie, d.name, Field_Len(d.name, DAIMYOUK_NAME_LEN, kIeLen));
    if (!Busho_Id_Valid(d.head)) {
        return;
    }
    const busho& b = busho_table[d.head];
    // The given name is placed directly after the family name's bytes, with no separator between
    // them.
    const size_t family = Field_Len(b.family_name, BUSHO_NAME_LEN, BUSHO_NAME_LEN);
    const size_t given = Field_Len(b.given_name, BUSHO_NAME_LEN, BUSHO_NAME_LEN);
    std::memcpy(tousyu, b.family_name, family);
    std::memcpy(tousyu + family, b.given_name, given);
}

}  // namespace

// Several kinds share a choice. For example, kinds 6, 7 and 10 all give sequence 5 with record 2.
// Kind 8, and any kind not listed, gives {0, 0}, so no slides start.
ending_slide_choice Ending_Slide_Choose(int ending_kind) {
    switch (ending_kind) {
        case 1:
        case 2:
            return {1, 1};
        case 3:
        case 4:
            return {2, 1};
        case 5:
            return {3, 1};
        case 6:
        case 7:
        case 10:
            return {5, 2};
        case 9:
            return {4, 2};
        case 11:
            return {7, 3};
        case 12:
            return {8, 2};
        case 13:
            return {9, 2};
        default:
            return {0, 0};
    }
}

void Scene_TitlePage_Show() {
    sys_joutai.scene = SCENE_ENDING;
    ayumi_joutai.ending_slides = 1;
    kassen.turn = 0;
    std::memset(&ending_text1, 0, sizeof ending_text1);
    std::memset(&ending_text2, 0, sizeof ending_text2);
    std::memset(&ending_text3, 0, sizeof ending_text3);

    // The changing flag is raised only around the possible BGM stop and lowered right after it.
    ongaku_settei.changing = 1;
    if (ongaku_settei.sound_on == 1 &&
        (sys_joutai.game_state == TAITORU_MENU || sys_joutai.game_state == GAME_STATE_KOUSIN)) {
        Ongaku_Bgm_Stop();
    }
    ongaku_settei.changing = 0;

    // Zero-initialised, so a piece that is never filled goes into the records as zero bytes. For
    // example, `aite_tousyu` stays zero when there is no opposing house (-1).
    ending_pieces p{};
    char nengou_text[64] = {};
    char year_text[32] = {};
    Koyomi_Nengou_Format(sys.year, sys.turn, nengou_text, sizeof nengou_text, year_text, sizeof year_text);
    // The formatted era text is cut to the 4-byte era field at a character boundary.
    std::memcpy(p.nengou, nengou_text, Field_Len(nengou_text, sizeof nengou_text, kNengouLen));
    House_Pieces(sys_joutai.player_house, p.ie, p.tousyu);
    if (sys_joutai.opposing_house != -1) {
        char aite_ie[kIeLen];
        // Only the opposing head's name is kept; that house's own name in `aite_ie` is discarded.
        House_Pieces(sys_joutai.opposing_house, aite_ie, p.aite_tousyu);
    }
    const int era = Koyomi_Nengou_Get(sys.year, sys.turn);
    // The era is range-checked before indexing the table; out of range or a null entry leaves
    // `nengou_table` zero.
    if (era >= 0 && era < NENGOU_MAX && nengou_name_table[era] != nullptr) {
        const char* name = nengou_name_table[era];
        std::memcpy(p.nengou_table, name, Field_Len(name, std::strlen(name), kNengouLen));
    }
    // The calendar's own era year: the slides print it as it is (the first year as 一).
    p.nen = sys.nengou_year;
    const int32_t calendar_nen = sys.nengou_year;
    // The player is East only when an East daimyou is set (255 means none) and it equals the
    // player's house taken as a byte.
    const bool east =
        tougun_daimyou != 255 && tougun_daimyou == static_cast<uint8_t>(sys_joutai.player_house);
    const char* jin = east ? "東軍" : "西軍";
    const uint8_t jin_flag = east ? 1 : 0;

    // Record 1 carries the era, house and head name twice each, at separate offsets.
    uint8_t* r1 = ending_text1.bytes;
    Put(r1, kEnding1Nengou, p.nengou, kNengouLen);
    Put(r1, kEnding1Nen, &p.nen, 4);
    Put(r1, kEnding1TouSyu, p.tousyu, kNameLen);
    Put(r1, kEnding1Ie, p.ie, kIeLen);
    Put(r1, kEnding1Nengou2, p.nengou, kNengouLen);
    Put(r1, kEnding1Nen2, &calendar_nen, 4);
    Put(r1, kEnding1NengouTable, p.nengou_table, kNengouLen);
    Put(r1, kEnding1Ie2, p.ie, kIeLen);
    Put(r1, kEnding1TouSyu2, p.tousyu, kNameLen);
    Put(r1, kEnding1AiteTouSyu, p.aite_tousyu, kNameLen);

    uint8_t* r2 = ending_text2.bytes;
    Put(r2, kEnding2Nengou, p.nengou, kNengouLen);
    Put(r2, kEnding2Nen, &calendar_nen, 4);
    Put(r2, kEnding2Ie, p.ie, kIeLen);
    Put(r2, kEnding2TouSyu, p.tousyu, kNameLen);
    Put(r2, kEnding2AiteTouSyu, p.aite_tousyu, kNameLen);
    // Copies the first kNengouLen bytes of the camp name into the camp field.
    Put(r2, kEnding2Jin, jin, kNengouLen);

    uint8_t* r3 = ending_text3.bytes;
    Put(r3, kEnding3TouSyu, p.tousyu, kNameLen);
    Put(r3, kEnding3Ie, p.ie, kIeLen);
    r3[kEnding3JinFlag] = jin_flag;

    // Frees any slides already loaded before the ending's sequence starts.
    Movie_Slide_Free();
    const ending_slide_choice c = Ending_Slide_Choose(sys_joutai.meirei_bangou);
    // Index 0 is never used: every kind with a non-zero sequence maps to record 1, 2 or 3.
    const void* const records[] = {nullptr, &ending_text1, &ending_text2, &ending_text3};
    if (c.sequence != 0) {
        Movie_Slide_Start(c.sequence, records[c.record], 1);
    }
}
