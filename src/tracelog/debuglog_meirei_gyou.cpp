// The label lines of the command trace: the choices they read, their items and their values.
#include <cstddef>

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/siro_route_walks.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_meirei_parts.h"

namespace {

constexpr int64_t kNasi = -1;  // the value of a record that does not exist

// Returns the list's entry at the chosen row. A row below 0 or past the end gives -1 instead of a
// read outside the list, so row 5 of a 5-entry list gives -1.
template <typename T, size_t N>
int16_t Row(const T (&list)[N], int row) {
    return row >= 0 && row < static_cast<int>(N) ? static_cast<int16_t>(list[row]) : int16_t{-1};
}

// The name text, "(", the ID field, ")".
void Item(std::string& out, const std::string& name, int64_t number) {
    out += name;
    out += '(';
    DebugLog_Field(out, number, DEBUGLOG_ID_FIELD);
    out += ')';
}

// A valid province shows its table id. Any other number is shown as read, next to the name
// DebugLog_KuniMei gives it.
void KuniItem(std::string& out, int province) {
    if (Kuni_Id_Valid(province))
        Item(out, DebugLog_KuniMei(province), kuni_table[province].id);
    else
        Item(out, DebugLog_KuniMei(province), province);
}

void KansItem(std::string& out, int title) {
    if (Kans_Id_Valid(title))
        Item(out, DebugLog_KansMei(title), kans_table[title].id);
    else
        Item(out, DebugLog_KansMei(title), title);
}

// The house of the target general with his number; kind 72 names his group when he has no house,
// "なし" when he has no group either.
void HouseOfTargetItem(std::string& out, int general, bool group_too) {
    // A general that is none shows なし with the number read.
    if (!Busho_Id_Valid(general)) {
        Item(out, debuglog_nasi, general);
        return;
    }
    const busho& b = busho_table[general];
    // The group is named only when group_too is set and the general has no house. Otherwise his
    // house is named.
    const std::string name =
        group_too && b.house == DAIMYOUK_NONE ? DebugLog_GroupMei(b.group) : DebugLog_HouseMei(b.house);
    Item(out, name, static_cast<uint16_t>(b.id));
}

// A list of ids with its count: a line for each of the first count entries.
template <typename T, size_t N>
void EachLine(debuglog_meirei& m, const char* label, const T (&list)[N], int count, bool general) {
    // The count must fit the list. A larger count is reported, marks the piece so nothing is
    // written, and adds no entries. A count of 0 or below writes no line.
    if (count > static_cast<int>(N)) {
        Debug_Trace_Out("DebugLog_Meirei_Write", count, static_cast<int>(N));
        m.fusei = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        DebugLog_Text(m.out, label);
        if (general)
            DebugLog_BusyoItem(m.out, list[i]);
        else
            DebugLog_SiroItem(m.out, list[i]);
        DebugLog_KaigyouNul(m.out);
    }
}

// The getter is called only for an existing record. Otherwise the result is -1, so a general or
// castle that is none prints -1 in the value field.
int64_t Busyo_Value(int general, int64_t (*get)(const busho&)) {
    return Busho_Id_Valid(general) ? get(busho_table[general]) : kNasi;
}

int64_t Siro_Value(int castle, int64_t (*get)(const siro&)) {
    return Siro_Id_Valid(castle) ? get(siro_table[castle]) : kNasi;
}

// The route value from one castle to another for the general, as a signed byte (255, no route
// within the walk's bound, is -1); -1 too when a castle or the general is none.
int64_t Route(int16_t from, int16_t to, int16_t general) {
    if (!Siro_Id_Valid(from) || !Siro_Id_Valid(to) || !Busho_Id_Valid(general))
        return kNasi;
    // The cast makes 255 read as -1, and it turns any result from 128 up negative in the same way.
    return static_cast<int8_t>(Siro_Route_Search(from, to, general));
}

// The castle a released general goes back to: his residence castle, else his second castle.
int16_t KaijoSiro() {
    const int16_t g = DebugLog_JikkouBusyo();
    if (!Busho_Id_Valid(g))
        return SIRO_NONE;
    const busho& b = busho_table[g];
    // A residence of SIRO_NONE falls through to the second castle, which may itself be none.
    return b.residence != SIRO_NONE ? b.residence : b.serving_castle;
}

// A 32-bit product as the game's figures wrap it.
int64_t Wrap32(int64_t value) {
    // Keeps the low 32 bits as a signed value: 3,000,000,000 becomes 3,000,000,000 - 4,294,967,296
    // = -1,294,967,296.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int64_t Value(const debuglog_meirei& m, const debuglog_gyou& g) {
    // The slider amount is read once, as a signed 32-bit value, for every amount source.
    const int32_t amount = static_cast<int32_t>(gamen_work.slider_amount);
    switch (g.src) {
        case DL_MAX:
            return static_cast<int32_t>(gamen_work.slider_max);
        case DL_AMOUNT:
            return amount;
        case DL_AMOUNT_X:
            // The product is taken in 64 bits and then wrapped, so a product past the 32-bit range
            // comes out as a 32-bit figure.
            return Wrap32(static_cast<int64_t>(amount) * g.factor);
        case DL_AMOUNT_HYOUROU:
            // The division comes first and drops the remainder: 125 gives 12 * 3 = 36, and 9 gives
            // 0.
            return amount / 10 * 3;
        case DL_SOLDIERS:
            // General values read m.kare and castle values read m.siro, both set by the composer
            // before the lines. The result is -1 when that record is none.
            return Busyo_Value(m.kare, [](const busho& b) -> int64_t { return b.soldiers; });
        case DL_GUNS:
            return Busyo_Value(m.kare, [](const busho& b) -> int64_t { return b.guns; });
        case DL_EXP:
            return Busyo_Value(m.kare, [](const busho& b) -> int64_t { return b.experience; });
        case DL_POLITICS:
            return Busyo_Value(m.kare, [](const busho& b) -> int64_t { return b.politics; });
        case DL_KOKUDAKA:
            return Siro_Value(m.siro, [](const siro& s) -> int64_t { return s.kokudaka; });
        case DL_HARVEST:
            return Siro_Value(m.siro, [](const siro& s) -> int64_t { return s.harvest_rate; });
        case DL_ORDER:
            return Siro_Value(m.siro, [](const siro& s) -> int64_t { return s.public_order; });
        case DL_SHIP:
            // factor selects one of the castle's three ship counts. A factor outside 0 to 2, or a
            // castle that is none, gives -1.
            return Siro_Id_Valid(m.siro) && g.factor >= 0 && g.factor < 3 ? siro_table[m.siro].ships[g.factor]
                                                                          : kNasi;
        case DL_TOWN:
            return Siro_Value(m.siro, [](const siro& s) -> int64_t { return s.town; });
        case DL_PROVISIONS:
            return Siro_Value(m.siro, [](const siro& s) -> int64_t { return s.provisions; });
        case DL_LEVEL:
            return Siro_Value(m.siro, [](const siro& s) -> int64_t { return s.level; });
        case DL_LEVEL_X:
            return Siro_Id_Valid(m.siro) ? Wrap32(static_cast<int64_t>(siro_table[m.siro].level) * g.factor)
                                         : kNasi;
        case DL_KONRAN:
            return Siro_Value(m.siro, [](const siro& s) -> int64_t { return s.confusion_mark; });
        case DL_COST_TEPPOU:
            // These first five costs are cut to signed 32 bits before printing. The remaining cost
            // calls are returned as they give them.
            return static_cast<int32_t>(Gunbi_TeppouTanka_Get(gamen_work.slider_amount, m.siro, m.kare));
        case DL_COST_TYUURYUU:
            return static_cast<int32_t>(Gunbi_TyuuryuuCost_Calc(m.kare, sys_joutai.acting_house));
        case DL_COST_TIKUJOU:
            return static_cast<int32_t>(Gunbi_TikujouCost_Calc(m.siro, m.kare));
        case DL_COST_HUSIN:
            return static_cast<int32_t>(Gunbi_HusinCost_Calc(m.siro, m.kare, gamen_work.slider_amount));
        case DL_COST_HAIJOU:
            return static_cast<int32_t>(Gunbi_HaijouCost_Calc(m.siro, m.kare));
        case DL_COST_KONRAN:
            return Gunbi_SiroKonranCost_Calc(m.siro);
        case DL_COST_NAIOU:
            // The four plotting costs take the target general from the second value word, not
            // m.kare.
            return Gunbi_NaiouCost_Calc(DebugLog_TaisyouBusyo());
        case DL_COST_NAIOU_KEIZOKU:
            return Gunbi_NaiouKeizokuCost_Calc(DebugLog_TaisyouBusyo());
        case DL_COST_SAMURAI:
            return Gunbi_SamuraiTyouryakuCost_Calc(DebugLog_TaisyouBusyo());
        case DL_COST_JOUSYU:
            return Gunbi_JousyuTyouryakuCost_Calc(DebugLog_TaisyouBusyo());
        case DL_COST_HUON:
            return Gunbi_HuonCost_Calc(siji_sagyou.target_house);
        case DL_ROUTE_C:
            // Both route sources start at the first castle choice and use m.kare. They end at the
            // castle choice or at the released general's castle.
            return Route(DebugLog_Siro1(), DebugLog_SiroC(), m.kare);
        case DL_ROUTE_KAIJO:
            return Route(DebugLog_Siro1(), KaijoSiro(), m.kare);
        default:
            return kNasi;
    }
}

}  // namespace

int16_t DebugLog_JikkouBusyo() {
    // The acting general is the general list's entry at the chosen row. BouryakuBusyo reads the
    // second general list at the same row.
    return Row(siji_sagyou.busyo_list, siji_sagyou.chosen_row);
}

int16_t DebugLog_BouryakuBusyo() {
    return Row(siji_sagyou.busyo_list2, siji_sagyou.chosen_row);
}

int16_t DebugLog_Siro1() {
    return Row(siji_sagyou.castle_list, siji_sagyou.chosen_castle);
}

int16_t DebugLog_Siro2() {
    return Row(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2);
}

int16_t DebugLog_SiroC() {
    // Returns the raw work word, with no range check here. The items and values check it as a
    // castle or a general when they read it.
    return siji_sagyou.value_word;
}

int16_t DebugLog_TaisyouBusyo() {
    return siji_sagyou.value_word2;
}

void DebugLog_SiroItem(std::string& out, int castle) {
    // An existing castle shows its table id as an unsigned 16-bit number in the 4-wide ID field.
    // Any other castle shows なし with the number read, such as -1 for no choice.
    if (Siro_Id_Valid(castle))
        Item(out, DebugLog_SiroMei(castle), static_cast<uint16_t>(siro_table[castle].id));
    else
        Item(out, debuglog_nasi, castle);
}

void DebugLog_BusyoItem(std::string& out, int general) {
    // The name text is the family name and the given name joined with nothing between them.
    if (Busho_Id_Valid(general))
        Item(out, DebugLog_BusyoSei(general) + DebugLog_BusyoMei(general),
             static_cast<uint16_t>(busho_table[general].id));
    else
        Item(out, debuglog_nasi, general);
}

void DebugLog_Gyou(debuglog_meirei& m, const debuglog_gyou& g) {
    // The list sources write their own label on each entry's line, so they return before the
    // single label, item and newline below.
    switch (g.src) {
        case DL_EACH_SIRO_1:
            EachLine(m, g.label, siji_sagyou.castle_list, siji_sagyou.castle_count, false);
            return;
        case DL_EACH_SIRO_2:
            EachLine(m, g.label, siji_sagyou.castle_list2, siji_sagyou.castle_count2, false);
            return;
        case DL_EACH_BUSYO:
            EachLine(m, g.label, siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, true);
            return;
        default:
            break;
    }
    std::string& out = m.out;
    DebugLog_Text(out, g.label);
    switch (g.src) {
        case DL_SIRO_1:
            DebugLog_SiroItem(out, DebugLog_Siro1());
            break;
        case DL_SIRO_2:
            DebugLog_SiroItem(out, DebugLog_Siro2());
            break;
        case DL_SIRO_C:
            DebugLog_SiroItem(out, DebugLog_SiroC());
            break;
        case DL_SIRO_KYOJOU: {
            const int16_t g2 = DebugLog_JikkouBusyo();
            // Gives the acting general's residence castle, or none when there is no acting
            // general.
            DebugLog_SiroItem(out, Busho_Id_Valid(g2) ? busho_table[g2].residence : SIRO_NONE);
            break;
        }
        case DL_SIRO_KAIJO:
            DebugLog_SiroItem(out, KaijoSiro());
            break;
        case DL_KARE:
            DebugLog_BusyoItem(out, m.kare);
            break;
        case DL_TAISYOU:
            DebugLog_BusyoItem(out, DebugLog_TaisyouBusyo());
            break;
        case DL_BUSYO_1:
            DebugLog_BusyoItem(out, DebugLog_Siro1());
            break;
        case DL_BUSYO_GYOU:
            // Here chosen_row itself is taken as the general number, not as a row of a list.
            DebugLog_BusyoItem(out, siji_sagyou.chosen_row);
            break;
        case DL_KUNI_SENTAKU:
            KuniItem(out, siji_sagyou.chosen_province);
            break;
        case DL_KUNI_TARGET:
            // target_house is read as a province number here and as a title number under
            // DL_KANS_TARGET.
            KuniItem(out, siji_sagyou.target_house);
            break;
        case DL_KANS_KARE:
            KansItem(out, Busho_Id_Valid(m.kare) ? busho_table[m.kare].court_title : KANS_NONE);
            break;
        case DL_KANS_TARGET:
            KansItem(out, siji_sagyou.target_house);
            break;
        case DL_KAZOU:
            // Written as plain decimal, not as a padded field, so the width follows the number.
            out += std::to_string(siji_sagyou.value_word);
            break;
        case DL_MONEY:
            // Writes the given house's money in the 20-wide field. m.house has already passed the
            // house check in DebugLog_Meirei_Write.
            DebugLog_Field(out, daimyouk_table[m.house].money, DEBUGLOG_MONEY_FIELD);
            break;
        case DL_LOYALTY: {
            const int16_t t = DebugLog_TaisyouBusyo();
            // Writes loyalty in the 4-wide ID field, or -1 for a target that is none.
            DebugLog_Field(out, Busho_Id_Valid(t) ? busho_table[t].loyalty : kNasi, DEBUGLOG_ID_FIELD);
            break;
        }
        case DL_KANKEI: {
            // The given house's relation toward the castle's owner; no text for any other kind.
            const int owner = Siro_Id_Valid(m.siro) ? siro_table[m.siro].house : DAIMYOUK_NONE;
            // A castle that is none, or one with no valid owner, writes no relation text and
            // leaves the label alone on its line.
            if (Daimyouk_Id_Valid(owner)) {
                const int kind = daimyouk_table[m.house].kankei[owner].kind;
                if (kind >= 0 && kind < DEBUGLOG_KANKEI_MAX)
                    DebugLog_Text(out, debuglog_kankei[kind]);
            }
            break;
        }
        case DL_HOUSE_OF_TARGET:
            HouseOfTargetItem(out, DebugLog_TaisyouBusyo(), false);
            break;
        case DL_HOUSE_OF_TARGET_GROUP:
            HouseOfTargetItem(out, DebugLog_TaisyouBusyo(), true);
            break;
        default:
            // Every remaining source is a number from Value, written in the 10-wide value field.
            DebugLog_Field(out, Value(m, g), DEBUGLOG_VALUE_FIELD);
            break;
    }
    // Each single-item line ends with a newline and a NUL, even when the item wrote nothing.
    DebugLog_KaigyouNul(out);
}
