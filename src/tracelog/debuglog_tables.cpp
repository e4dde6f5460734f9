// The texts of the development traces, given verbatim, and the command trace's line plans.
#include "tracelog/debuglog_tables.h"

// Each separator ends in a newline, so it forms a whole line on its own.
const char debuglog_sep_a[] = "//============================\n";
const char debuglog_sep_b[] = "==============================\n";
const char debuglog_nen[] = "年";
const char debuglog_nasi[] = "なし";
// Indexed by turn of the year: 0 is the first two months and 5 the last two; the entries carry no
// newline.
const char* const debuglog_kisetu[DEBUGLOG_KISETU_MAX] = {"１、２月", "３、４月", "５、６月",
                                                          "７、８月", "９、10月", "11、12月"};
// The same six season texts in the same order, each one ending its line.
const char* const debuglog_kisetu_kaigyou[DEBUGLOG_KISETU_MAX] = {"１、２月\n", "３、４月\n", "５、６月\n",
                                                                  "７、８月\n", "９、10月\n", "11、12月\n"};

// ---- The command trace ----

const char debuglog_file_mae[] = "Dpmf\\";
const char debuglog_file_ato[] = ".TXT";
// Takes three ints in this order: the house's money (10 wide), the money the house may use (10
// wide), and the house's kokudaka (5 wide).
const char debuglog_kane_gyou[] = "大名家資金：%10d金(大名家使用可能資金%10d金)　大名家石高：%5d石\n";
// Six phase announcements in the phase order shared with debuglog_daimyouk_phase and
// debuglog_event_phase: update, politics, diplomacy, armaments, strategy, battle.
const char* const debuglog_meirei_phase[DEBUGLOG_PHASE_MAX] = {
    "更新処理を行います。", "政治処理を行います。", "外交処理を行います。",
    "軍備処理を行います。", "戦略処理を行います。", "合戦処理を行います。"};
// Nine relation names indexed from 0, where 0 is the same none word as debuglog_nasi.
const char* const debuglog_kankei[DEBUGLOG_KANKEI_MAX] = {"なし", "交戦", "不戦", "軍事", "盟主",
                                                          "従属", "臣従", "主筋", "宿敵"};
// The entering and executed halves carry their own newline, so each closes the line after whatever
// text precedes it.
const char debuglog_hairu[] = "処理に入ります。\n";
const char debuglog_jikkou[] = "処理実行しました。\n";
const char debuglog_syuuryou[] = "終了\n";
// A single int result per line.
const char debuglog_kekka_gyou[] = "結果値：%d\n";
// Family and given name are printed back to back with no space between them, as in the role lines
// of the planning trace.
const char debuglog_busyo_gyou[] = "実行武将：%s%s\n";
// The target house or the target general group, by name, one line each.
const char debuglog_taisyou_house[] = "対象大名家：%s\n";
const char debuglog_taisyou_group[] = "対象武将Ｇ：%s\n";
// Court variants of the entering and executed lines, also ending in a newline.
const char debuglog_tyoutei_hairu[] = "朝廷武家貴族処理に入ります。\n";
const char debuglog_tyoutei_jikkou[] = "朝廷武家貴族処理実行しました。\n";
// No newline: the general's name written next completes the line.
const char debuglog_touzyou[] = "登場武将：";
// Two alternatives for the same position in the trace: a house's direct retainer, or a yoriki
// assignment.
const char debuglog_yoriki_tyokuzoku[] = "大名家直属処理です。\n";
const char debuglog_yoriki[] = "寄騎処理です。\n";

namespace {

// Shared label prefixes, so every plan that names the executing castle or general uses identical
// text.
constexpr char kJikkouBusyo[] = "実行武将：";
constexpr char kJikkouSiro[] = "実行城：";

// ---- Politics, personnel and succession ----

constexpr debuglog_gyou kHonjou[] = {{"移動先の城：", DL_SIRO_1}, {kJikkouBusyo, DL_KARE}};
// Shared by six politics commands, indices 1, 2, 3, 5, 6 and 7 of debuglog_naisei_table, so
// editing it changes all six.
constexpr debuglog_gyou kSiroGoto[] = {{kJikkouSiro, DL_EACH_SIRO_2}, {kJikkouBusyo, DL_KARE}};
// Same lines as kSiroGoto, except that the castle comes from DL_SIRO_1 instead of DL_EACH_SIRO_2.
constexpr debuglog_gyou kTikukou[] = {{kJikkouSiro, DL_SIRO_1}, {kJikkouBusyo, DL_KARE}};
// Three lines: the chosen castle, the route castle, then the general.
constexpr debuglog_gyou kMitibusin[] = {
    {"選択城：", DL_SIRO_C}, {"ルート城：", DL_SIRO_1}, {kJikkouBusyo, DL_KARE}};
constexpr debuglog_gyou kJousyu[] = {{"任命城：", DL_SIRO_2}, {kJikkouBusyo, DL_KARE}};
constexpr debuglog_gyou kTaisyu[] = {{"任命国：", DL_KUNI_SENTAKU}, {kJikkouBusyo, DL_KARE}};
// Shows the current residence before the new one, taken from DL_SIRO_KYOJOU and DL_SIRO_1.
constexpr debuglog_gyou kKyojou[] = {
    {"現居城：", DL_SIRO_KYOJOU}, {"新居城：", DL_SIRO_1}, {kJikkouBusyo, DL_KARE}};
// The longest politics plan: the confiscated and granted castles, then the old and new residences,
// then the general.
constexpr debuglog_gyou kTenpou[] = {{"没収城：", DL_EACH_SIRO_1},
                                     {"貰い城：", DL_EACH_SIRO_2},
                                     {"現居城：", DL_SIRO_KYOJOU},
                                     {"新居城：", DL_SIRO_C},
                                     {kJikkouBusyo, DL_KARE}};
// A general line only; used by indices 13, 17, 18, 19 and 21.
constexpr debuglog_gyou kBusyoDake[] = {{kJikkouBusyo, DL_KARE}};
constexpr debuglog_gyou kKazou[] = {{"加増額：", DL_KAZOU}, {kJikkouBusyo, DL_KARE}};
// The old post comes from the general, the new one from the target kind, and the general closes
// the plan.
constexpr debuglog_gyou kKansyoku[] = {
    {"旧官職：", DL_KANS_KARE}, {"新官職：", DL_KANS_TARGET}, {kJikkouBusyo, DL_KARE}};
// Kind 17's first line depends on the mode flag and is written before these.
constexpr debuglog_gyou kYoriki[] = {{"配属武将：", DL_EACH_BUSYO}, {"寄親武将：", DL_BUSYO_1}};
// The second line reads the general whose id is the chosen row itself.
constexpr debuglog_gyou kKatoku[] = {{"新当主：", DL_KARE}, {"新当主：", DL_BUSYO_GYOU}};

}  // namespace

// Twenty-two rows indexed by politics command, each holding a name, a flag and a line plan. Only
// the last three rows, 19 to 21, have the flag false. Several rows share one plan array, so
// changing a shared plan changes every command that uses it.
const debuglog_naisei debuglog_naisei_table[DEBUGLOG_NAISEI_MAX] = {
    {"本城移動", true, kHonjou},     {"開墾", true, kSiroGoto},       {"楽市楽座", true, kSiroGoto},
    {"鉱山開発", true, kSiroGoto},   {"築港", true, kTikukou},        {"兵農分離", true, kSiroGoto},
    {"矢銭", true, kSiroGoto},       {"棟別銭", true, kSiroGoto},     {"道普請", true, kMitibusin},
    {"城主任命", true, kJousyu},     {"太守任命", true, kTaisyu},     {"居城変更", true, kKyojou},
    {"転封", true, kTenpou},         {"婚姻", true, kBusyoDake},      {"加増", true, kKazou},
    {"官職", true, kKansyoku},       {"寄騎配備", true, kYoriki},     {"追放", true, kBusyoDake},
    {"隠居", true, kBusyoDake},      {"世継変更", false, kBusyoDake}, {"家督譲渡", false, kKatoku},
    {"世継昇格", false, kBusyoDake},
};

// ---- Diplomacy ----

const debuglog_gaikou debuglog_gaikou_table[DEBUGLOG_GAIKOU_MAX] = {
    {"外交共通コマンド-使者派遣", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-婚姻", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-同盟解消", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-従属要求", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-被従属", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-従属解消", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-和議", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-総和僕", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-不戦同盟", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-軍事同盟", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-独立", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-臣従要求", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-国替え", DL_TAISYOU_HOUSE, true, false},
    {"外交共通コマンド-盟主変更", DL_TAISYOU_HOUSE, true, false},
    {"豪族コマンド-和議", DL_TAISYOU_GROUP, false, false},
    {"豪族コマンド-使者派遣", DL_TAISYOU_GROUP, true, false},
    {"豪族コマンド-外様ｲﾋ", DL_TAISYOU_GROUP, true, false},
    {"豪族コマンド-陣営移動", DL_TAISYOU_GROUP, true, false},
    {"外様コマンド-使者派遣", DL_TAISYOU_GROUP, false, false},
    {"外様コマンド-譜代ｲﾋ", DL_TAISYOU_GROUP, false, false},
    {"外様コマンド-追放", DL_TAISYOU_GROUP, false, false},
    // The temple sect's commands are headed by the word the game uses for it.
    {"寺社コマンド-使者派遣", DL_TAISYOU_NASI, false, false},
    {"寺社コマンド-婚姻", DL_TAISYOU_NASI, true, false},
    {"寺社コマンド-和議", DL_TAISYOU_NASI, true, false},
    {"寺社コマンド-軍事同盟", DL_TAISYOU_NASI, true, false},
    {"寺社コマンド-同盟破棄", DL_TAISYOU_NASI, true, false},
    {"朝廷コマンド-使者派遣", DL_TAISYOU_NASI, false, false},
    {"寺社コマンド-軍事同盟", DL_TAISYOU_NASI, false, true},
    {"朝廷コマンド-使者派遣", DL_TAISYOU_HOUSE, true, false},
    {nullptr, DL_TAISYOU_NASI, false, false},
    {"幕府コマンド-使者派遣", DL_TAISYOU_NASI, false, false},
    {"幕府コマンド-幕府推戴", DL_TAISYOU_NASI, true, false},
    {"幕府コマンド-包囲網", DL_TAISYOU_HOUSE, true, false},
};

// ---- Armaments ----

namespace {

// Before-lines of the recruit plan: castle, general, maximum, amount, a cost line whose third
// field is 10, then the house and castle state. kBosyuuAto repeats the state part, money through
// order, in the same order, so each before value has an after partner.
constexpr debuglog_gyou kBosyuuMae[] = {{kJikkouSiro, DL_SIRO_1},
                                        {kJikkouBusyo, DL_KARE},
                                        {"兵士募集最大数：", DL_MAX},
                                        {"兵士募集数：", DL_AMOUNT},
                                        {"兵士募集費用：", DL_AMOUNT_X, 10},
                                        {"大名家資金募集前：", DL_MONEY},
                                        {"募集前兵士数：", DL_SOLDIERS},
                                        {"募集前経験値：", DL_EXP},
                                        {"募集前武治力：", DL_POLITICS},
                                        {"募集前城石高：", DL_KOKUDAKA},
                                        {"募集前収穫率：", DL_HARVEST},
                                        {"募集前治安度：", DL_ORDER}};
// Seven lines, matching the last seven of kBosyuuMae one for one.
constexpr debuglog_gyou kBosyuuAto[] = {{"大名家資金募集後：", DL_MONEY}, {"募集後兵士数：", DL_SOLDIERS},
                                        {"募集後経験値：", DL_EXP},       {"募集後武治力：", DL_POLITICS},
                                        {"募集後城石高：", DL_KOKUDAKA},  {"募集後収穫率：", DL_HARVEST},
                                        {"募集後治安度：", DL_ORDER}};
// Gun purchase: the cost has its own kind, DL_COST_TEPPOU, with no third field; the state part is
// money, guns, experience, politics and order.
constexpr debuglog_gyou kTeppouMae[] = {{kJikkouSiro, DL_SIRO_1},           {kJikkouBusyo, DL_KARE},
                                        {"鉄砲購入最大数：", DL_MAX},       {"鉄砲購入数：", DL_AMOUNT},
                                        {"鉄砲購入費用：", DL_COST_TEPPOU}, {"大名家資金購入前：", DL_MONEY},
                                        {"購入前鉄砲数：", DL_GUNS},        {"購入前経験値：", DL_EXP},
                                        {"購入前武治力：", DL_POLITICS},    {"購入前治安度：", DL_ORDER}};
// Mirrors the five state lines of kTeppouMae in the same order.
constexpr debuglog_gyou kTeppouAto[] = {{"大名家資金購入後：", DL_MONEY},
                                        {"購入後鉄砲数：", DL_GUNS},
                                        {"購入後経験値：", DL_EXP},
                                        {"購入後武治力：", DL_POLITICS},
                                        {"購入後治安度：", DL_ORDER}};
// The three ship plans differ only in labels and numbers. The cost line's third field is 100 here,
// and 500 and 5000 in the next two plans; the DL_SHIP line carries 0, 1 or 2.
constexpr debuglog_gyou kGunsenMae[] = {{kJikkouSiro, DL_SIRO_1},
                                        {kJikkouBusyo, DL_KARE},
                                        {"軍船建造最大数：", DL_MAX},
                                        {"軍船建造数：", DL_AMOUNT},
                                        {"軍船建造費用：", DL_AMOUNT_X, 100},
                                        {"大名家資金軍船建造前：", DL_MONEY},
                                        {"軍船建造前軍船数：", DL_SHIP, 0},
                                        {"軍船建造前城下町：", DL_TOWN},
                                        {"軍船建造前経験値：", DL_EXP},
                                        {"軍船建造前武治力：", DL_POLITICS}};
// Its DL_SHIP line keeps the same third field as kGunsenMae's, which is 0.
constexpr debuglog_gyou kGunsenAto[] = {{"大名家資金軍船建造後：", DL_MONEY},
                                        {"軍船建造後軍船数：", DL_SHIP, 0},
                                        {"軍船建造後城下町：", DL_TOWN},
                                        {"軍船建造後経験値：", DL_EXP},
                                        {"軍船建造後武治力：", DL_POLITICS}};
// Same shape as kGunsenMae, with 500 on the cost line and 1 on the ship line.
constexpr debuglog_gyou kAtakeMae[] = {{kJikkouSiro, DL_SIRO_1},
                                       {kJikkouBusyo, DL_KARE},
                                       {"安宅船建造最大数：", DL_MAX},
                                       {"安宅船建造数：", DL_AMOUNT},
                                       {"安宅船建造費用：", DL_AMOUNT_X, 500},
                                       {"大名家資金安宅船建造前：", DL_MONEY},
                                       {"安宅船建造前安宅船数：", DL_SHIP, 1},
                                       {"安宅船建造前城下町：", DL_TOWN},
                                       {"安宅船建造前経験値：", DL_EXP},
                                       {"安宅船建造前武治力：", DL_POLITICS}};
// The ship line again carries 1, matching kAtakeMae.
constexpr debuglog_gyou kAtakeAto[] = {{"大名家資金安宅船建造後：", DL_MONEY},
                                       {"安宅船建造後安宅船数：", DL_SHIP, 1},
                                       {"安宅船建造後城下町：", DL_TOWN},
                                       {"安宅船建造後経験値：", DL_EXP},
                                       {"安宅船建造後武治力：", DL_POLITICS}};
// Same shape again, with 5000 on the cost line and 2 on the ship line.
constexpr debuglog_gyou kTekkouMae[] = {{kJikkouSiro, DL_SIRO_1},
                                        {kJikkouBusyo, DL_KARE},
                                        {"鉄甲船建造最大数：", DL_MAX},
                                        {"鉄甲船建造数：", DL_AMOUNT},
                                        {"鉄甲船建造費用：", DL_AMOUNT_X, 5000},
                                        {"大名家資金鉄甲船建造前：", DL_MONEY},
                                        {"鉄甲船建造前鉄甲船数：", DL_SHIP, 2},
                                        {"鉄甲船建造前城下町：", DL_TOWN},
                                        {"鉄甲船建造前経験値：", DL_EXP},
                                        {"鉄甲船建造前武治力：", DL_POLITICS}};
// The ship line carries 2, as in kTekkouMae.
constexpr debuglog_gyou kTekkouAto[] = {{"大名家資金鉄甲船建造後：", DL_MONEY},
                                        {"鉄甲船建造後鉄甲船数：", DL_SHIP, 2},
                                        {"鉄甲船建造後城下町：", DL_TOWN},
                                        {"鉄甲船建造後経験値：", DL_EXP},
                                        {"鉄甲船建造後武治力：", DL_POLITICS}};
// Stationing: the starting castle comes from DL_SIRO_1, the destination from DL_SIRO_C, and a
// fatigue line from DL_ROUTE_C that has no after counterpart.
constexpr debuglog_gyou kTyuuryuuMae[] = {{"駐留前城：", DL_SIRO_1},        {"駐留先城：", DL_SIRO_C},
                                          {kJikkouBusyo, DL_KARE},          {"駐留費用：", DL_COST_TYUURYUU},
                                          {"大名家資金駐留前：", DL_MONEY}, {"駐留前経験値：", DL_EXP},
                                          {"駐留前武治力：", DL_POLITICS},  {"疲労度：", DL_ROUTE_C}};
// Only money, experience and politics are repeated after the command.
constexpr debuglog_gyou kTyuuryuuAto[] = {
    {"大名家資金駐留後：", DL_MONEY}, {"駐留後経験値：", DL_EXP}, {"駐留後武治力：", DL_POLITICS}};
// Release counterpart of kTyuuryuuMae: the after-release castle and the fatigue line use the
// _KAIJO kinds, while the cost keeps DL_COST_TYUURYUU.
constexpr debuglog_gyou kKaijoMae[] = {{"現在駐留城：", DL_SIRO_1},
                                       {"駐留解除後城：", DL_SIRO_KAIJO},
                                       {kJikkouBusyo, DL_KARE},
                                       {"駐留解除費用：", DL_COST_TYUURYUU},
                                       {"大名家資金駐留解除前：", DL_MONEY},
                                       {"駐留解除前経験値：", DL_EXP},
                                       {"駐留解除前武治力：", DL_POLITICS},
                                       {"疲労度：", DL_ROUTE_KAIJO}};
constexpr debuglog_gyou kKaijoAto[] = {{"大名家資金駐留解除後：", DL_MONEY},
                                       {"駐留解除後経験値：", DL_EXP},
                                       {"駐留解除後武治力：", DL_POLITICS}};
// Castle building ends with the castle level, DL_LEVEL, which kTikujouAto also repeats last.
constexpr debuglog_gyou kTikujouMae[] = {{kJikkouSiro, DL_SIRO_1},          {kJikkouBusyo, DL_KARE},
                                         {"築城前費用：", DL_COST_TIKUJOU}, {"大名家資金築城前：", DL_MONEY},
                                         {"築城前経験値：", DL_EXP},        {"築城前武治力：", DL_POLITICS},
                                         {"築城前城郭LV：", DL_LEVEL}};
constexpr debuglog_gyou kTikujouAto[] = {{"大名家資金築城後：", DL_MONEY},
                                         {"築城後経験値：", DL_EXP},
                                         {"築城後武治力：", DL_POLITICS},
                                         {"築城後城郭LV：", DL_LEVEL}};
// Castle works take the castle from DL_SIRO_C, like kHyourouMae, matching the two DL_KOKO_SIRO_C
// rows of debuglog_gunbi_table.
constexpr debuglog_gyou kHusinMae[] = {{kJikkouSiro, DL_SIRO_C},          {kJikkouBusyo, DL_KARE},
                                       {"城普請前費用：", DL_COST_HUSIN}, {"大名家資金城普請前：", DL_MONEY},
                                       {"城普請前経験値：", DL_EXP},      {"城普請前武治力：", DL_POLITICS},
                                       {"城普請前城郭LV：", DL_LEVEL},    {"城普請前治安：", DL_ORDER}};
constexpr debuglog_gyou kHusinAto[] = {{"大名家資金城普請後：", DL_MONEY},
                                       {"城普請後経験値：", DL_EXP},
                                       {"城普請後武治力：", DL_POLITICS},
                                       {"城普請後城郭LV：", DL_LEVEL},
                                       {"城普請後治安：", DL_ORDER}};
// Provisions increase: the amount and cost use DL_AMOUNT and DL_AMOUNT_HYOUROU, and the state is
// money, provisions, experience and politics.
constexpr debuglog_gyou kHyourouMae[] = {{kJikkouSiro, DL_SIRO_C},
                                         {kJikkouBusyo, DL_KARE},
                                         {"兵糧増加最大数：", DL_MAX},
                                         {"兵糧増加数：", DL_AMOUNT},
                                         {"兵糧増加費用：", DL_AMOUNT_HYOUROU},
                                         {"大名家資金兵糧増加前：", DL_MONEY},
                                         {"兵糧増加前兵糧数：", DL_PROVISIONS},
                                         {"兵糧増加前経験値：", DL_EXP},
                                         {"兵糧増加前武治力：", DL_POLITICS}};
constexpr debuglog_gyou kHyourouAto[] = {{"大名家資金兵糧増加後：", DL_MONEY},
                                         {"兵糧増加後兵糧数：", DL_PROVISIONS},
                                         {"兵糧増加後経験値：", DL_EXP},
                                         {"兵糧増加後武治力：", DL_POLITICS}};
// Abandoning a castle has the same shape as kTikujouMae, with DL_COST_HAIJOU as the cost.
constexpr debuglog_gyou kHaijouMae[] = {{kJikkouSiro, DL_SIRO_1},       {kJikkouBusyo, DL_KARE},
                                        {"廃城費用：", DL_COST_HAIJOU}, {"大名家資金廃城前：", DL_MONEY},
                                        {"廃城前経験値：", DL_EXP},     {"廃城前武治力：", DL_POLITICS},
                                        {"廃城前城郭LV：", DL_LEVEL}};
constexpr debuglog_gyou kHaijouAto[] = {{"大名家資金廃城後：", DL_MONEY},
                                        {"廃城後経験値：", DL_EXP},
                                        {"廃城後武治力：", DL_POLITICS},
                                        {"廃城後城郭LV：", DL_LEVEL}};
// First of the plot plans: the castle comes from DL_SIRO_2, the cost from DL_LEVEL_X with third
// field 50, and a DL_KANKEI relation line closes the plan. kHakaiAto repeats every state line,
// including the relation.
constexpr debuglog_gyou kHakaiMae[] = {{kJikkouSiro, DL_SIRO_2},           {kJikkouBusyo, DL_KARE},
                                       {"城破壊費用：", DL_LEVEL_X, 50},   {"大名家資金城破壊前：", DL_MONEY},
                                       {"城破壊前経験値：", DL_EXP},       {"城破壊前武治力：", DL_POLITICS},
                                       {"城破壊前城郭LV：", DL_LEVEL},     {"城破壊前治安：", DL_ORDER},
                                       {"城破壊前支配安定度：", DL_ORDER}, {"城破壊外交関係：", DL_KANKEI}};
constexpr debuglog_gyou kHakaiAto[] = {{"大名家資金城破壊後：", DL_MONEY}, {"城破壊後経験値：", DL_EXP},
                                       {"城破壊後武治力：", DL_POLITICS},  {"城破壊後城郭LV：", DL_LEVEL},
                                       {"城破壊後治安：", DL_ORDER},       {"城破壊後支配安定度：", DL_ORDER},
                                       {"城破壊外交関係：", DL_KANKEI}};
// Same shape as kHakaiMae, with third field 30 on the DL_LEVEL_X cost and provisions in place of
// castle level.
constexpr debuglog_gyou kGensyouMae[] = {{kJikkouSiro, DL_SIRO_2},
                                         {kJikkouBusyo, DL_KARE},
                                         {"兵糧減費用：", DL_LEVEL_X, 30},
                                         {"大名家資金兵糧減前：", DL_MONEY},
                                         {"兵糧減前経験値：", DL_EXP},
                                         {"兵糧減前武治力：", DL_POLITICS},
                                         {"兵糧減前兵糧数：", DL_PROVISIONS},
                                         {"兵糧減前治安：", DL_ORDER},
                                         {"兵糧減前支配安定度：", DL_ORDER},
                                         {"兵糧減外交関係：", DL_KANKEI}};
constexpr debuglog_gyou kGensyouAto[] = {
    {"大名家資金兵糧減後：", DL_MONEY},  {"兵糧減後経験値：", DL_EXP}, {"兵糧減後武治力：", DL_POLITICS},
    {"兵糧減後兵糧数：", DL_PROVISIONS}, {"兵糧減後治安：", DL_ORDER}, {"兵糧減後支配安定度：", DL_ORDER},
    {"兵糧減外交関係：", DL_KANKEI}};
// Same shape again, with DL_COST_KONRAN as the cost and a DL_KONRAN line in the fourth state
// position.
constexpr debuglog_gyou kKonranMae[] = {{kJikkouSiro, DL_SIRO_2},
                                        {kJikkouBusyo, DL_KARE},
                                        {"城混乱費用：", DL_COST_KONRAN},
                                        {"大名家資金城混乱前：", DL_MONEY},
                                        {"城混乱前経験値：", DL_EXP},
                                        {"城混乱前武治力：", DL_POLITICS},
                                        {"城混乱前農兵疲労度：", DL_KONRAN},
                                        {"城混乱前治安：", DL_ORDER},
                                        {"城混乱前支配安定度：", DL_ORDER},
                                        {"城混乱外交関係：", DL_KANKEI}};
constexpr debuglog_gyou kKonranAto[] = {
    {"大名家資金城混乱後：", DL_MONEY},  {"城混乱後経験値：", DL_EXP}, {"城混乱後武治力：", DL_POLITICS},
    {"城混乱後農兵疲労度：", DL_KONRAN}, {"城混乱後治安：", DL_ORDER}, {"城混乱後支配安定度：", DL_ORDER},
    {"城混乱外交関係：", DL_KANKEI}};
// Betrayal plans add the target general, DL_TAISYOU, and his loyalty before the cost.
constexpr debuglog_gyou kSinkiMae[] = {{kJikkouSiro, DL_SIRO_2},
                                       {kJikkouBusyo, DL_KARE},
                                       {"対象武将：", DL_TAISYOU},
                                       {"処理前対象武将忠誠心：", DL_LOYALTY},
                                       {"内応工作新規費用：", DL_COST_NAIOU},
                                       {"大名家資金内応工作新規前：", DL_MONEY},
                                       {"内応工作新規前経験値：", DL_EXP},
                                       {"内応工作新規前武治力：", DL_POLITICS}};
// Loyalty comes first in the after lines, then money, experience and politics.
constexpr debuglog_gyou kSinkiAto[] = {{"処理後対象武将忠誠心：", DL_LOYALTY},
                                       {"大名家資金内応工作新規後：", DL_MONEY},
                                       {"内応工作新規後経験値：", DL_EXP},
                                       {"内応工作新規後武治力：", DL_POLITICS}};
// Adds the target's house, DL_HOUSE_OF_TARGET, after loyalty; the cost comes from
// DL_COST_NAIOU_KEIZOKU.
constexpr debuglog_gyou kYoteiMae[] = {{kJikkouSiro, DL_SIRO_2},
                                       {kJikkouBusyo, DL_KARE},
                                       {"対象武将：", DL_TAISYOU},
                                       {"処理前対象武将忠誠心：", DL_LOYALTY},
                                       {"処理前対象武将所属大名家：", DL_HOUSE_OF_TARGET},
                                       {"内応工作予定費用：", DL_COST_NAIOU_KEIZOKU},
                                       {"大名家資金内応工作予定前：", DL_MONEY},
                                       {"内応工作予定前経験値：", DL_EXP},
                                       {"内応工作予定前武治力：", DL_POLITICS}};
// Only loyalty, house and money are repeated; experience and politics print before the command
// only.
constexpr debuglog_gyou kYoteiAto[] = {{"処理後対象武将忠誠心：", DL_LOYALTY},
                                       {"処理後対象武将所属大名家：", DL_HOUSE_OF_TARGET},
                                       {"大名家資金内応工作予定後：", DL_MONEY}};
// Samurai-general variant: the target's house is read through DL_HOUSE_OF_TARGET_GROUP, and the
// cost comes from DL_COST_SAMURAI.
constexpr debuglog_gyou kSamuraiMae[] = {{kJikkouSiro, DL_SIRO_2},
                                         {kJikkouBusyo, DL_KARE},
                                         {"対象武将：", DL_TAISYOU},
                                         {"処理前対象武将所属大名家：", DL_HOUSE_OF_TARGET_GROUP},
                                         {"調略工作予定費用：", DL_COST_SAMURAI},
                                         {"大名家資金調略工作予定前：", DL_MONEY},
                                         {"調略工作予定前経験値：", DL_EXP},
                                         {"調略工作予定前武治力：", DL_POLITICS}};
// Castle-lord variant, using DL_HOUSE_OF_TARGET for the house and DL_COST_JOUSYU for the cost.
constexpr debuglog_gyou kJousyuMae[] = {{kJikkouSiro, DL_SIRO_2},
                                        {kJikkouBusyo, DL_KARE},
                                        {"対象武将：", DL_TAISYOU},
                                        {"処理前対象武将所属大名家：", DL_HOUSE_OF_TARGET},
                                        {"調略工作予定費用：", DL_COST_JOUSYU},
                                        {"大名家資金調略工作予定前：", DL_MONEY},
                                        {"調略工作予定前経験値：", DL_EXP},
                                        {"調略工作予定前武治力：", DL_POLITICS}};
// Shared by both subversion rows, 16 and 17 of debuglog_gunbi_table.
constexpr debuglog_gyou kTyouryakuAto[] = {{"処理後対象武将所属大名家：", DL_HOUSE_OF_TARGET},
                                           {"大名家資金調略工作予定後：", DL_MONEY}};
// Unrest targets a province, DL_KUNI_TARGET, instead of a castle; the rest of the plan matches the
// other plot plans.
constexpr debuglog_gyou kHuonMae[] = {{"実行国：", DL_KUNI_TARGET},   {kJikkouBusyo, DL_KARE},
                                      {"不穏化費用：", DL_COST_HUON}, {"大名家資金不穏化前：", DL_MONEY},
                                      {"不穏化前経験値：", DL_EXP},   {"不穏化前武治力：", DL_POLITICS},
                                      {"不穏化前治安：", DL_ORDER},   {"不穏化前支配安定度：", DL_ORDER},
                                      {"不穏化外交関係：", DL_KANKEI}};
constexpr debuglog_gyou kHuonAto[] = {{"大名家資金不穏化後：", DL_MONEY}, {"不穏化後経験値：", DL_EXP},
                                      {"不穏化後武治力：", DL_POLITICS},  {"不穏化後治安：", DL_ORDER},
                                      {"不穏化後支配安定度：", DL_ORDER}, {"不穏化外交関係：", DL_KANKEI}};

}  // namespace

// Nineteen rows, each holding a name, general kind, castle kind, flag, before plan and after plan.
// DL_KARE_BOURYAKU appears only in rows 11 to 17, and DL_KOKO_SIRO_C only in rows 8 and 9. The
// flag is true only in rows 0, 1, 5 and 6.
const debuglog_gunbi debuglog_gunbi_table[DEBUGLOG_GUNBI_MAX] = {
    {"軍備兵士募集", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, true, kBosyuuMae, kBosyuuAto},
    {"軍備鉄砲購入", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, true, kTeppouMae, kTeppouAto},
    {"軍備軍船建造", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, false, kGunsenMae, kGunsenAto},
    {"軍備安宅船建造", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, false, kAtakeMae, kAtakeAto},
    {"軍備手甲船建造", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, false, kTekkouMae, kTekkouAto},
    {"軍備武将駐留", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, true, kTyuuryuuMae, kTyuuryuuAto},
    {"軍備武将解除", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, true, kKaijoMae, kKaijoAto},
    {"軍備築城", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, false, kTikujouMae, kTikujouAto},
    {"軍備城の普請", DL_KARE_JIKKOU, DL_KOKO_SIRO_C, false, kHusinMae, kHusinAto},
    {"軍備兵糧の増加", DL_KARE_JIKKOU, DL_KOKO_SIRO_C, false, kHyourouMae, kHyourouAto},
    {"軍備廃城", DL_KARE_JIKKOU, DL_KOKO_SIRO_1, false, kHaijouMae, kHaijouAto},
    {"謀略城の破壊", DL_KARE_BOURYAKU, DL_KOKO_SIRO_2, false, kHakaiMae, kHakaiAto},
    {"謀略兵糧の減少", DL_KARE_BOURYAKU, DL_KOKO_SIRO_2, false, kGensyouMae, kGensyouAto},
    {"謀略城の混乱", DL_KARE_BOURYAKU, DL_KOKO_SIRO_2, false, kKonranMae, kKonranAto},
    {"謀略内応工作（新規）", DL_KARE_BOURYAKU, DL_KOKO_SIRO_2, false, kSinkiMae, kSinkiAto},
    {"謀略内応工作（予定済み）", DL_KARE_BOURYAKU, DL_KOKO_SIRO_2, false, kYoteiMae, kYoteiAto},
    {"謀略調略（侍大将）", DL_KARE_BOURYAKU, DL_KOKO_SIRO_2, false, kSamuraiMae, kTyouryakuAto},
    {"謀略調略（城主・家老）", DL_KARE_BOURYAKU, DL_KOKO_SIRO_2, false, kJousyuMae, kTyouryakuAto},
    {"謀略隣国の不穏化", DL_KARE_JIKKOU, DL_KOKO_SIRO_2, false, kHuonMae, kHuonAto},
};

// Four strategy command names, with no newlines.
const char* const debuglog_senryaku_table[DEBUGLOG_SENRYAKU_MAX] = {"出陣援軍請求", "出陣援軍請求され",
                                                                    "出陣出陣", "出陣順番組替え"};

// ---- The strategy dumps ----

const char debuglog_mokuhyou_slot[] = "目標城:%s (%3d)";
// No newline and a trailing space, so the rally castle follows on the same line;
// debuglog_mokuhyou_slot differs only by a space before the number. Both take a name and a 3-wide
// int.
const char debuglog_mokuhyou[] = "目標城:%s(%3d) ";
// Rally castle that ends the line; debuglog_syuuketu is the mid-line form with a trailing space.
const char debuglog_syuuketu_kaigyou[] = "集結城:%s(%3d)\n";
const char debuglog_syuuketu[] = "集結城:%s(%3d) ";
// %10.0f needs a double and prints it rounded to no decimals in ten columns.
const char debuglog_geigeki[] = "迎撃兵士数:%10.0f\n";
const char debuglog_gundan_midasi[] = "暫定目標城一覧等々迎撃兵士数一覧\n";
// A general's name is split across two formats: the family name first, with a trailing space, then
// the given name with a 4-wide id and the newline.
const char debuglog_syutujin_sei[] = "出陣武将名:%s ";
const char debuglog_syutujin_mei[] = "%s(%4d)\n";
// Six breakdown rows indexed 0 to 5. Rows 0 and 4 take one int, the soldiers; the others take
// soldiers and then a castle number, so the argument count depends on the index.
const char* const debuglog_utiwake_slot[DEBUGLOG_UTIWAKE_MAX] = {"武将兵士数内訳[0]--%5d名\n",
                                                                 "武将兵士数内訳[1]--%5d名(城番号%3d)\n",
                                                                 "武将兵士数内訳[2]--%5d名(城番号%3d)\n",
                                                                 "武将兵士数内訳[3]--%5d名(城番号%3d)\n",
                                                                 "武将兵士数内訳[4]--%5d名\n",
                                                                 "武将兵士数内訳[5]--%5d名(城番号%3d)\n"};
// The same rows and argument counts, without the castle-number label.
const char* const debuglog_utiwake[DEBUGLOG_UTIWAKE_MAX] = {
    "武将兵士数内訳[0]--%5d名\n",      "武将兵士数内訳[1]--%5d名(%3d)\n", "武将兵士数内訳[2]--%5d名(%3d)\n",
    "武将兵士数内訳[3]--%5d名(%3d)\n", "武将兵士数内訳[4]--%5d名\n",      "武将兵士数内訳[5]--%5d名(%3d)\n"};
// The first index picks why the battle did not sortie: 0 for lack of funds, 1 for too low a force
// ratio. The second index picks the line: 0 is that headline, 1 the line on what becomes of the
// generals who could not go.
const char* const debuglog_gundan_shime[2][2] = {
    {"この合戦は、資金が足らなかったため出陣できませんでした\n",
     "この合戦で無理だった武将は、出陣設定していますので、たの合戦に参加することはできません\n"},
    {"この合戦は、戦力比が足らなかったため出陣できませんでした\n",
     "この合戦で無理だった武将は、たの目標城に対して割り当てられます(疲労の関係で省かれるものもあります)\n"}};
// Frame of the reinforcement list; between the frames come the house line, the castle line, then a
// name split like the sortie name.
const char debuglog_engun_ue[] = "----------援軍一覧----------\n";
const char debuglog_engun_house[] = "%s家へ援軍に向かいます\n";
const char debuglog_engun_siro[] = "%s城に向かいます\n";
// Family name without a newline; debuglog_engun_mei adds the given name and ends the line.
const char debuglog_engun_sei[] = "武将名：%s";
const char debuglog_engun_mei[] = "%s\n";
const char debuglog_engun_sita[] = "----------------------------\n";
// Six guerrilla stages, each taking a house name and then a 3-wide number, in that order.
const char* const debuglog_guerrilla[DEBUGLOG_GUERRILLA_MAX] = {
    "%s家[%3d]がゲリラ判定に入ります。\n",
    "%s家[%3d]がゲリラ出陣判定に入ります。\n",
    "%s家[%3d]がゲリラ出陣は無効です。\n",
    "%s家[%3d]がゲリラ出陣設定を行います。\n",
    "%s家[%3d]がゲリラ出陣設定を行えませんでした。\n",
    "%s家[%3d]がゲリラ出陣費用が足りませんでした。\n"};
const char debuglog_guerrilla_sita[] = "----------------------------\n";

// ---- The planning and house-information traces ----

const char debuglog_sikou_file[] = "Dpmf\\政治前COM思考処理蓄積.txt";
const char debuglog_haou_file[] = "Dpmf\\対覇王関係内容.txt";
const char debuglog_check_file[] = "dksth\\check.txt";
const char debuglog_daimyouk_file[] = "Dpmf\\大名家情報.txt";
// No newline; Block writes it after the date and ends the line with DebugLog_KaigyouNul.
const char debuglog_sikou_owari[] = "政治前COM思考処理を終えました";
// House name, then house id, in the order Block passes them.
const char debuglog_sikou_house[] = "政治前処理を行った大名家名：%s家(%d)\n";
const char debuglog_sikou_dankai[] = "システムデータ／ゲームの進行段階フラグ---[%d]\n";
const char debuglog_sikou_syoki[] = "大名家データ／初期設定有効フラグ---[%d]\n";
const char debuglog_sikou_yochi[] = "大名家データ／発展余地フラグ---[%d]\n";
// Row index, then province id; Block passes the id as int8_t, so an empty row shows -1.
const char debuglog_sikou_juuyou[] = "大名家データ／諸国重要度[%d]---国番号[%d]\n";
// Row index, province id, province name, then the target value as int32_t.
const char debuglog_sikou_hyouteki[] = "大名家データ／標的国重要度[%d]---国番号[%d]国名[%s]評価値[%d]\n";
// The id and value are fixed at -1; the %s takes debuglog_sikou_hyouteki_minus, so the name column
// reads -1 too.
const char debuglog_sikou_hyouteki_nasi[] = "大名家データ／標的国重要度[%d]---国番号[-1]国名[%s]評価値[-1]\n";
const char debuglog_sikou_hyouteki_minus[] = "-1";
// Target house id, then its name.
const char debuglog_sikou_target[] = "大名家データ／標的大名家[%d]---%s家です\n";
const char debuglog_sikou_target_nasi[] = "標的大名家は、存在しません\n";
// Printed only when military_plan is 0.
const char debuglog_sikou_kekka[] = "結果を出力しているためこの処理部では選択した国はわかりません\n";
// Slot lines: both castles, none for both, or a target with fixed text in the rally column. Slots
// writes the last two when a slot is not fully set.
const char debuglog_sikou_waku_ryouhou[] = "暫定目標城[%d]---暫定集結城[%d]\n";
const char debuglog_sikou_waku_nasi[] = "暫定目標城[なし]---暫定集結城[なし]\n";
const char debuglog_sikou_waku_bug[] = "暫定目標城[%d]---暫定集結城[バグです(戦略FZで再度求めております)]\n";
// Indexed by a general's sikou_busyo_kubun; each line takes the family name, the given name and
// the id.
const char* const debuglog_sikou_yakuwari[DEBUGLOG_YAKUWARI_MAX] = {
    "非戦力武将：武将名：%s%s(%d)\n", "主戦武将：武将名：%s%s(%d)\n", "準主戦武将：武将名：%s%s(%d)\n",
    "兵力不足武将：武将名：%s%s(%d)\n", "寄騎武将：武将名：%s%s(%d)\n"};
// Any other game state names no phase: a word of four characters like its neighbours.
const char* const debuglog_daimyouk_phase[DEBUGLOG_PHASE_MAX + 1] = {
    "更新処理\n", "政治処理\n", "外交処理\n", "軍備処理\n", "戦略処理\n", "合戦処理\n", "不明処理\n"};
// Kokudaka in ten columns, closing its line.
const char debuglog_daimyouk_kokudaka[] = "大名家石高%10d\n";
const char debuglog_daimyouk_midasi[] = "----当家所属武将データ----\n";
// No newline: the general's name follows on the same line, then debuglog_daimyouk_suuti with
// loyalty (3 wide), experience (5) and stipend (7).
const char debuglog_daimyouk_namae[] = "武将名：";
const char debuglog_daimyouk_suuti[] = "忠誠心：%3d　経験値：%5d　俸禄%7d\n";

// ---- The event information log ----

const char debuglog_event_folder[] = "Dpmf\\";
const char debuglog_event_base[] = "各イベント情報";
// No leading dot; debuglog_event_name_format supplies it.
const char debuglog_event_ext[] = "txt";
// Takes two strings, then a 4-digit and four 2-digit zero-padded ints, then the extension after
// the dot.
const char debuglog_event_name_format[] = "%s%s(%04d年%02d月%02d日%02d：%02d作製).%s";
const char debuglog_event_title[] = "■各種イベント情報■\n\n";
// Year in four digits, then a debuglog_event_turn text whose own newline puts the closing dashes
// on a fresh line.
const char debuglog_event_turn_format[] =
    "\n-------------------------------------------------------------\n.%04d年 "
    "%s-------------------------------------------------------------\n";
// Seven entries: the six turns and, at index DEBUGLOG_KISETU_MAX, the text for an invalid turn.
const char* const debuglog_event_turn[DEBUGLOG_KISETU_MAX + 1] = {"第１ターン（ 1、 2月）\n",
                                                                  "第２ターン（ 3、 4月）\n",
                                                                  "第３ターン（ 5、 6月）\n",
                                                                  "第４ターン（ 7、 8月）\n",
                                                                  "第５ターン（ 9、10月）\n",
                                                                  "第６ターン（11、12月）\n",
                                                                  "不正なターン\n"};
// Headers nest by their leading dots: turn ., phase .., category ..., caption ....; the phase and
// category texts carry their own newlines.
const char debuglog_event_phase_format[] = "..■%s";
// Six phases in the order of debuglog_meirei_phase, plus an invalid-phase text at index
// DEBUGLOG_PHASE_MAX.
const char* const debuglog_event_phase[DEBUGLOG_PHASE_MAX + 1] = {
    "更新フェイズ\n", "政治フェイズ\n", "外交フェイズ\n",  "軍事フェイズ\n",
    "戦略フェイズ\n", "合戦フェイズ\n", "不正なフェイズ\n"};
// Opens with a newline, so each category follows a blank line after the phase text's own newline.
const char debuglog_event_category_format[] = "\n...%s";
// Ten categories; index 5 is null, while every other entry holds a caption.
const char* const debuglog_event_category[DEBUGLOG_EVENT_CATEGORY_MAX] = {
    "外交処理\n",        "武将グループイベント\n",   "季節イベント\n",
    "一般イベント\n",    "歴史イベント\n",           nullptr,
    "武将データ更新\n",  "武将グループデータ更新\n", "大名家イベント\n",
    "大名家データ更新\n"};
const char debuglog_event_category_fusei[] = "不正なイベントの種類\n";
const char debuglog_event_caption_format[] = "....%s\n";
// Indented with a full-width space; takes two strings, the second in parentheses.
const char debuglog_event_subject_format[] = "　%s(%s)\n";
const char debuglog_event_fusei[] = "不正なイベント";

// The names the game gives in words are captions in the manner of their neighbours.
const debuglog_event_mei debuglog_event_mei_table[DEBUGLOG_EVENT_MEI_MAX] = {
    {81, "対覇王同盟の成立", "対覇王／対ローカル覇王同盟の成立"},
    {82, "対覇王同盟の崩壊", "対覇王／対ローカル覇王同盟の崩壊"},
    {83, "対ローカル覇王同盟の成立", "対ローカル覇王同盟の成立"},
    {84, "対ローカル覇王同盟の崩壊", "対ローカル覇王同盟の崩壊"},
    {85, "軍事同盟と参戦の選択", "軍事同盟と参戦の選択"},
    {86, "婚姻の解消", "婚姻の解消"},
    {87, "怨念による外交関係フラグの変更", "怨念による外交関係フラグの変更"},
    {97, "豪族の外様武将化", "豪族の外様武将化"},
    {98, "外様武将の陣営変更", "外様武将の陣営変更"},
    {99, "外様武将の豪族化", "外様武将の豪族化"},
    {100, "亡命ｸﾞﾙｰﾌﾟの御家再興", "亡命ｸﾞﾙｰﾌﾟの御家再興"},
    {101, "武将ｸﾞﾙｰﾌﾟからの離脱", nullptr},
    {113, "大雨イベント", "大雨イベント"},
    {114, "台風イベント", "台風イベント"},
    {115, "干魃イベント", "干魃イベント"},
    {116, "好天イベント", "好天イベント"},
    {117, "凶作イベント", "凶作イベント"},
    {118, "豊作イベント", "豊作イベント"},
    {119, "飢饉イベント", "飢饉イベント"},
    {120, "疫病イベント", "疫病イベント"},
    {121, "大雪イベント", "大雪イベント"},
    {129, "地震", "地震イベント"},
    {130, "一揆", "一揆イベント"},
    {131, "一向一揆", "一向一揆イベント"},
    {132, "鉱山発見", "鉱山発見"},
    {133, "廃鉱", "廃鉱"},
    {134, "南蛮貿易", "南蛮貿易"},
    {135, "名医の来訪", "名医の来訪"},
    {136, "剣豪の来訪", "剣豪の来訪"},
    {137, "鷹狩り", "鷹狩り"},
    {138, "兵法書の講読", "兵法書の講読"},
    {139, "南蛮の新知識", "南蛮の新知識"},
    {140, "太閤", "太閤"},
    {145, "武将改名", "武将改名"},
    {146, "城名変更", "城名変更"},
    {147, "将軍家の来訪", "将軍家の来訪／移動"},
    {148, "将軍家の移動", nullptr},  // the subject line names 147 for both
    {149, "将軍家の独立", "将軍家の独立"},
    {150, "鉄炮伝来", "鉄炮伝来"},
    {151, "本能寺の変", "本能寺の変"},
    {152, "追討令", "追討令"},
    {153, "改元", nullptr},
    {177, "武将死亡", "武将死亡"},
    {178, "武将の突然死", "武将の突然死"},
    {179, "武将疾病", "武将疾病"},
    {180, "武将隠居", "武将隠居"},
    {181, "仕官", "仕官"},
    {182, "武将の忠誠の調整", "武将の忠誠の調整"},
    {193, "武将グループの当主交代", "武将グループの当主交代"},
    {194, "譜代グループデータの更新", "譜代グループデータの更新"},
    {209, "築城法の改善", "築城法の改善"},
    {210, "武将グループの謀叛", "武将グループの謀叛"},
    {211, "武将グループの退去", "武将グループの退去"},
    {212, "武将の出奔", "武将の出奔"},
    {213, "内応予定武将の摘発", "内応予定武将の摘発"},
    {214, "下克上", "下克上"},
    {215, "御家乗っ取り", "御家乗っ取り"},
    {216, "御家騒動", "御家騒動"},
    {217, "新当主決定", "新当主決定"},
    {218, "朝廷からの特使", "朝廷からの特使"},
    {219, "大名家の御家再興", "大名家の御家再興"},
    {225, "大名家のレベル変更", "大名家のレベル変更"},
    {226, "城主からの援助要請", "城主からの援助要請"},
    {227, "大名家の滅亡", "大名家の滅亡"},
};
