// The army groups of the command trace (kinds 102 to 104).
#include "tracelog/debuglog_meirei_parts.h"

bool DebugLog_Gundan_Dump(debuglog_meirei&, int, int) {
    return true;
}
