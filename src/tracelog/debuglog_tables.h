// The fixed texts of the development traces and the line plans of the command trace: which label
// stands before which item or value, command by command. The texts are given verbatim
// (debuglog_tables.cpp).
#pragma once

#include <cstdint>
#include <span>

// ---- Shared by the traces ----

extern const char debuglog_sep_a[];  // "//" and 28 "=" and a newline (its NUL makes 32 bytes)
extern const char debuglog_sep_b[];  // 30 "=" and a newline
extern const char debuglog_nen[];    // "年"
extern const char debuglog_nasi[];   // the name of an item that names no record
constexpr int DEBUGLOG_KISETU_MAX = 6;
// The two-month turns, 8 bytes each; with a newline in the hegemon and check traces.
extern const char* const debuglog_kisetu[DEBUGLOG_KISETU_MAX];
extern const char* const debuglog_kisetu_kaigyou[DEBUGLOG_KISETU_MAX];

// ---- The command trace ----

extern const char debuglog_file_mae[];   // "Dpmf\"
extern const char debuglog_file_ato[];   // ".TXT"
extern const char debuglog_kane_gyou[];  // the money line's format
// The phase of the turn header by game state 4 to 9, 20 bytes each.
constexpr int DEBUGLOG_PHASE_FIRST = 4;
constexpr int DEBUGLOG_PHASE_MAX = 6;
extern const char* const debuglog_meirei_phase[DEBUGLOG_PHASE_MAX];
// The relation kinds 0 to 8.
constexpr int DEBUGLOG_KANKEI_MAX = 9;
extern const char* const debuglog_kankei[DEBUGLOG_KANKEI_MAX];
extern const char debuglog_hairu[];          // "処理に入ります。" and a newline
extern const char debuglog_jikkou[];         // "処理実行しました。" and a newline
extern const char debuglog_syuuryou[];       // "終了" and a newline
extern const char debuglog_kekka_gyou[];     // "結果値：%d\n"
extern const char debuglog_busyo_gyou[];     // "実行武将：%s%s\n"
extern const char debuglog_taisyou_house[];  // "対象大名家：%s\n"
extern const char debuglog_taisyou_group[];  // "対象武将Ｇ：%s\n"
extern const char debuglog_tyoutei_hairu[];  // kind 52's three pieces
extern const char debuglog_tyoutei_jikkou[];
extern const char debuglog_touzyou[];           // kind 19's closing label "登場武将："
extern const char debuglog_yoriki_tyokuzoku[];  // kind 17's first line, by the mode flag
extern const char debuglog_yoriki[];

// What a label line of the politics and armaments kinds shows after its label.
enum debuglog_src : uint8_t {
    // Castle items: the first choice, the second choice, the castle choice, the acting general's
    // residence castle, and (kind 62) his residence or else his second castle.
    DL_SIRO_1,
    DL_SIRO_2,
    DL_SIRO_C,
    DL_SIRO_KYOJOU,
    DL_SIRO_KAIJO,
    // A line for each entry of the first or the second id list.
    DL_EACH_SIRO_1,
    DL_EACH_SIRO_2,
    // General items: his (the acting or the plotting general), the target general, the first
    // choice read as a general (kind 17), each entry of the general list (kind 17), the general
    // whose id is the chosen row itself (kind 21).
    DL_KARE,
    DL_TAISYOU,
    DL_BUSYO_1,
    DL_EACH_BUSYO,
    DL_BUSYO_GYOU,
    // Province items (the province choice, the target choice) and title items (his title, the
    // target choice).
    DL_KUNI_SENTAKU,
    DL_KUNI_TARGET,
    DL_KANS_KARE,
    DL_KANS_TARGET,
    DL_KAZOU,  // kind 15: the amount in digits
    // Values (value fields; the money in a money field, a loyalty in an ID field).
    DL_MAX,
    DL_AMOUNT,
    DL_AMOUNT_X,        // the amount times the factor
    DL_AMOUNT_HYOUROU,  // the amount / 10 x 3
    DL_MONEY,
    DL_SOLDIERS,
    DL_GUNS,
    DL_EXP,
    DL_POLITICS,
    DL_KOKUDAKA,  // of the kind's castle
    DL_HARVEST,
    DL_ORDER,
    DL_SHIP,  // the factor's ship kind
    DL_TOWN,
    DL_PROVISIONS,
    DL_LEVEL,
    DL_LEVEL_X,
    DL_KONRAN,
    DL_KANKEI,  // relation text toward the owner of the kind's castle
    DL_LOYALTY,
    DL_HOUSE_OF_TARGET,
    DL_HOUSE_OF_TARGET_GROUP,  // kind 72: his group's name when he has no house
    DL_COST_TEPPOU,
    DL_COST_TYUURYUU,
    DL_COST_TIKUJOU,
    DL_COST_HUSIN,
    DL_COST_HAIJOU,
    DL_COST_KONRAN,
    DL_COST_NAIOU,
    DL_COST_NAIOU_KEIZOKU,
    DL_COST_SAMURAI,
    DL_COST_JOUSYU,
    DL_COST_HUON,
    DL_ROUTE_C,      // route value from the first choice to the castle choice
    DL_ROUTE_KAIJO,  // route value from the first choice to the castle of DL_SIRO_KAIJO
};

struct debuglog_gyou {
    const char* label;
    debuglog_src src;
    int32_t factor = 0;  // DL_AMOUNT_X, DL_LEVEL_X: the multiplier; DL_SHIP: the ship kind
};

// Whose castle the castle values of an armaments kind read, and whose general "his" means.
enum debuglog_siro : uint8_t { DL_KOKO_SIRO_1, DL_KOKO_SIRO_2, DL_KOKO_SIRO_C };
enum debuglog_kare : uint8_t { DL_KARE_JIKKOU, DL_KARE_BOURYAKU };

// Politics, personnel and succession, kinds 1 to 22.
struct debuglog_naisei {
    const char* name;
    bool separator;  // step 1 opens with Separator A
    std::span<const debuglog_gyou> gyou;
};
constexpr int DEBUGLOG_NAISEI_FIRST = 1;
constexpr int DEBUGLOG_NAISEI_MAX = 22;
extern const debuglog_naisei debuglog_naisei_table[DEBUGLOG_NAISEI_MAX];

// Diplomacy, kinds 23 to 55 (kind 52 has no row: its pieces are its own).
enum debuglog_taisyou : uint8_t { DL_TAISYOU_NASI, DL_TAISYOU_HOUSE, DL_TAISYOU_GROUP };
struct debuglog_gaikou {
    const char* name;  // nullptr for kind 52
    debuglog_taisyou taisyou;
    bool kekka;   // step 2 opens with the result line
    bool nidome;  // step 1 names the target general in a second general line (kind 50)
};
constexpr int DEBUGLOG_GAIKOU_FIRST = 23;
constexpr int DEBUGLOG_GAIKOU_MAX = 33;
constexpr int DEBUGLOG_TYOUTEI_KIND = 52;
extern const debuglog_gaikou debuglog_gaikou_table[DEBUGLOG_GAIKOU_MAX];

// Armaments, kinds 56 to 74.
struct debuglog_gunbi {
    const char* name;
    debuglog_kare kare;
    debuglog_siro siro;
    bool separator4;                     // step 4 opens with Separator A
    std::span<const debuglog_gyou> mae;  // step 1
    std::span<const debuglog_gyou> ato;  // step 4
};
constexpr int DEBUGLOG_GUNBI_FIRST = 56;
constexpr int DEBUGLOG_GUNBI_MAX = 19;
extern const debuglog_gunbi debuglog_gunbi_table[DEBUGLOG_GUNBI_MAX];

// Strategy commands, kinds 75 to 78.
constexpr int DEBUGLOG_SENRYAKU_FIRST = 75;
constexpr int DEBUGLOG_SENRYAKU_MAX = 4;
extern const char* const debuglog_senryaku_table[DEBUGLOG_SENRYAKU_MAX];

// The strategy dumps, kinds 100 to 111.
extern const char debuglog_mokuhyou_slot[];     // kind 100's target castle, "目標城:%s (%3d)"
extern const char debuglog_mokuhyou[];          // "目標城:%s(%3d) "
extern const char debuglog_syuuketu_kaigyou[];  // "集結城:%s(%3d)\n"
extern const char debuglog_syuuketu[];          // "集結城:%s(%3d) "
extern const char debuglog_geigeki[];           // "迎撃兵士数:%10.0f\n"
extern const char debuglog_gundan_midasi[];     // kind 102's heading
extern const char debuglog_syutujin_sei[];      // "出陣武将名:%s "
extern const char debuglog_syutujin_mei[];      // "%s(%4d)\n"
constexpr int DEBUGLOG_UTIWAKE_MAX = 6;
// The six soldier lines of a member: from his first pairs (kind 100) and his second (101, 103,
// 104); lines 0 and 4 show the soldiers only.
extern const char* const debuglog_utiwake_slot[DEBUGLOG_UTIWAKE_MAX];
extern const char* const debuglog_utiwake[DEBUGLOG_UTIWAKE_MAX];
extern const char* const debuglog_gundan_shime[2][2];  // kinds 103 and 104: two closing lines
extern const char debuglog_engun_ue[];                 // kind 105
extern const char debuglog_engun_house[];
extern const char debuglog_engun_siro[];
extern const char debuglog_engun_sei[];
extern const char debuglog_engun_mei[];
extern const char debuglog_engun_sita[];
constexpr int DEBUGLOG_GUERRILLA_FIRST = 106;
constexpr int DEBUGLOG_GUERRILLA_MAX = 6;
extern const char* const debuglog_guerrilla[DEBUGLOG_GUERRILLA_MAX];
extern const char debuglog_guerrilla_sita[];

// ---- The planning and house-information traces ----

extern const char debuglog_sikou_file[];
extern const char debuglog_haou_file[];
extern const char debuglog_check_file[];
extern const char debuglog_daimyouk_file[];
extern const char debuglog_sikou_owari[];  // "政治前COM思考処理を終えました"
extern const char debuglog_sikou_house[];  // the block's lines, in order
extern const char debuglog_sikou_dankai[];
extern const char debuglog_sikou_syoki[];
extern const char debuglog_sikou_yochi[];
extern const char debuglog_sikou_juuyou[];
extern const char debuglog_sikou_hyouteki[];
extern const char debuglog_sikou_hyouteki_nasi[];
extern const char debuglog_sikou_hyouteki_minus[];  // the "-1" that stands for the name
extern const char debuglog_sikou_target[];
extern const char debuglog_sikou_target_nasi[];
extern const char debuglog_sikou_kekka[];
extern const char debuglog_sikou_waku_ryouhou[];
extern const char debuglog_sikou_waku_nasi[];
extern const char debuglog_sikou_waku_bug[];
constexpr int DEBUGLOG_YAKUWARI_MAX = 5;
extern const char* const debuglog_sikou_yakuwari[DEBUGLOG_YAKUWARI_MAX];
// The house-information block: its phase lines (9 bytes; the last for any other game state),
// kokudaka line, heading, name label and figures.
extern const char* const debuglog_daimyouk_phase[DEBUGLOG_PHASE_MAX + 1];
extern const char debuglog_daimyouk_kokudaka[];
extern const char debuglog_daimyouk_midasi[];
extern const char debuglog_daimyouk_namae[];
extern const char debuglog_daimyouk_suuti[];

// ---- The event information log ----

extern const char debuglog_event_folder[];
extern const char debuglog_event_base[];
extern const char debuglog_event_ext[];
extern const char debuglog_event_name_format[];
extern const char debuglog_event_title[];
extern const char debuglog_event_turn_format[];
extern const char* const debuglog_event_turn[DEBUGLOG_KISETU_MAX + 1];  // the last: any other turn
extern const char debuglog_event_phase_format[];
extern const char* const debuglog_event_phase[DEBUGLOG_PHASE_MAX + 1];  // the last: any other state
extern const char debuglog_event_category_format[];
constexpr int DEBUGLOG_EVENT_CATEGORY_FIRST = 5;
constexpr int DEBUGLOG_EVENT_CATEGORY_MAX = 10;  // categories 5 to 14 (10 has no text)
extern const char* const debuglog_event_category[DEBUGLOG_EVENT_CATEGORY_MAX];
extern const char debuglog_event_category_fusei[];
extern const char debuglog_event_caption_format[];
extern const char debuglog_event_subject_format[];
extern const char debuglog_event_fusei[];
// An event kind and its name in the caption (mode 4) and in the subject line (mode 5, nullptr
// where that mode has none).
struct debuglog_event_mei {
    int16_t kind;
    const char* caption;
    const char* subject;
};
constexpr int DEBUGLOG_EVENT_MEI_MAX = 64;
extern const debuglog_event_mei debuglog_event_mei_table[DEBUGLOG_EVENT_MEI_MAX];
