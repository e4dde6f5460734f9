/*
 * Sets the cost cells of the candidate lists for the strategy command of the current prompt
 * number.
 */
#include "cmdscreen_rules/senryaku_hiyou.h"

#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/siji_kouho.h"
#include "core/sys_joutai.h"

namespace {

// The strategy commands by prompt number.
constexpr int8_t kEngunIrai = 11;
constexpr int8_t kSyutujin = 12;
constexpr int8_t kJunban = 13;
constexpr uint8_t kEngunCp = 2;

}  // namespace

void Senryaku_Cost_Set() {
    switch (sys_joutai.meirei_bangou) {
        case kEngunIrai:
            siji_kouho.cp_cost = kEngunCp;
            siji_kouho.money_cost = 0;
            break;
        case kSyutujin:
            siji_kouho.cp_cost = 0;
            // Marching costs money only, worked out by Senryaku_SyutujinHiyou_Get(1).
            siji_kouho.money_cost = static_cast<int32_t>(Senryaku_SyutujinHiyou_Get(1));
            break;
        case kJunban:
            siji_kouho.cp_cost = 0;
            siji_kouho.money_cost = 0;
            break;
        // Any other prompt number leaves the cost cells as they were.
        default:
            break;
    }
}
