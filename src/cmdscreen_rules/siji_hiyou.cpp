/*
 * Sets the cost of the chosen command by handing its execution number to one setter of
 * siji_rule_calls, picked by game state. In politics and diplomacy the number is looked up in a
 * table of inclusive ranges. The first matching range wins, and an unmatched number goes to the
 * phase's fallback setter. Armaments passes the number straight on, strategy passes none, and any
 * other state does nothing.
 */
#include "cmdscreen_rules/siji_hiyou.h"

#include "cmdscreen_rules/siji_rule_calls.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"

namespace {

// The families of the politics and diplomacy numbers, tested in this order; a number no earlier
// range takes falls to the last setter of its phase.
struct hiyou_han {
    int first;
    int last;
    // A pointer to the member of siji_rule_call_list that holds the setter, called on the global
    // siji_rule_calls with the number.
    void (*siji_rule_call_list::*setter)(int);
};
constexpr hiyou_han kNaisei[] = {
    {1, 9, &siji_rule_call_list::naisei_cost_set},
    {10, 19, &siji_rule_call_list::jinji_cost_set},
};
constexpr hiyou_han kGaikou[] = {
    {1, 34, &siji_rule_call_list::gaikou_daimyoukcost_set},
    {35, 38, &siji_rule_call_list::gaikou_gouzokucost_set},
    {39, 41, &siji_rule_call_list::gaikou_tozamacost_set},
    {42, 46, &siji_rule_call_list::gaikou_jiincost_set},
    {47, 50, &siji_rule_call_list::gaikou_tyouteicost_set},
};

template <size_t N>
void Han_Call(const hiyou_han (&table)[N], void (*siji_rule_call_list::*last)(int), int n) {
    for (const hiyou_han& h : table) {
        if (n >= h.first && n <= h.last) {
            (siji_rule_calls.*h.setter)(n);
            return;
        }
    }
    (siji_rule_calls.*last)(n);
}

}  // namespace

void Siji_Cost_Keisan() {
    const int n = siji_sentaku.meirei_bangou_jikkou;
    switch (sys_joutai.game_state) {
        case GAME_STATE_NAISEI:
            Han_Call(kNaisei, &siji_rule_call_list::keisyou_cost_set, n);
            break;
        case GAME_STATE_GAIKOU:
            Han_Call(kGaikou, &siji_rule_call_list::gaikou_bakufucost_set, n);
            break;
        case GAME_STATE_GUNBI:
            siji_rule_calls.gunbi_cost_set(n);
            break;
        case GAME_STATE_SENRYAKU:
            siji_rule_calls.senryaku_cost_set();
            break;
        default:
            break;
    }
}
