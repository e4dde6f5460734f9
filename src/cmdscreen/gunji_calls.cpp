/*
 * Fills the call table the command screens go through. gunji_calls_start names the game's six
 * functions; gunji_calls starts as a constant-initialized copy of it; a test may overwrite
 * entries; Gunji_Calls_Reset copies the start table back over them.
 */
#include "cmdscreen/gunji_calls.h"

#include "cmdscreen/gozume.h"
#include "cmdscreen_rules/gunbi_jikkou.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "kassen_rules/kassen_engun.h"
#include "kassen_rules/kassen_kouho.h"

constexpr gunji_call_list gunji_calls_start = {
    .gunbi_taisyoulist_make = Gunbi_TaisyouList_Make,
    .meirei_jikkoukuni_list = Meirei_JikkouKuni_List,
    .gunbi_command_jikkou = Gunbi_Command_Jikkou,
    .kassen_gozumebutai_set = Kassen_GozumeButai_Set,
    .siro_syutujinkouho_list = Siro_SyutujinKouho_List,
    .kassen_engunkouho_list = Kassen_EngunKouho_List,
};
constinit gunji_call_list gunji_calls = gunji_calls_start;

void Gunji_Calls_Reset() {
    gunji_calls = gunji_calls_start;
}
