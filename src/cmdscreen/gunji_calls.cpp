#include "cmdscreen/gunji_calls.h"

#include "cmdscreen/gozume.h"
#include "cmdscreen_rules/gunbi_jikkou.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "kassen_rules/kassen_engun.h"
#include "kassen_rules/kassen_kouho.h"

namespace {

// One assignment per entry, so that entries added by another change merge line by line.
constexpr gunji_call_list Gunji_Calls_Default() {
    gunji_call_list c{};
    c.gunbi_taisyoulist_make = Gunbi_TaisyouList_Make;
    c.meirei_jikkoukuni_list = Meirei_JikkouKuni_List;
    c.gunbi_command_jikkou = Gunbi_Command_Jikkou;
    c.kassen_gozumebutai_set = Kassen_GozumeButai_Set;
    c.siro_syutujinkouho_list = Siro_SyutujinKouho_List;
    c.kassen_engunkouho_list = Kassen_EngunKouho_List;
    return c;
}

}  // namespace

constinit gunji_call_list gunji_calls = Gunji_Calls_Default();
constinit const gunji_call_list gunji_calls_start = Gunji_Calls_Default();

void Gunji_Calls_Reset() {
    gunji_calls = gunji_calls_start;
}
