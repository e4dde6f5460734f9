// What the development traces keep between calls: the kokudaka ranking of the information list's
// first rows, and the name of the event log being written. Memory only.
#pragma once

#include <cstdint>

constexpr int KOKUDAKA_JUNI_MAX = 15;
constexpr int EVENT_LOG_NAME_MAX = 260;  // the name's buffer, its end included

// The house ids of the first 15 rows of the information screen's house list after it was last
// ranked by kokudaka, 255 for an empty row; written by Daimyouk_KokudakaJuni_Update only.
extern uint8_t kokudaka_juni[KOKUDAKA_JUNI_MAX];
// kokudaka_juni as it stood before the last re-ranking in the politics phase.
extern uint8_t kokudaka_juni_zen[KOKUDAKA_JUNI_MAX];
// The game path of the event log, empty until its first title is written; written by
// DebugLog_EventFileName_Make.
extern char event_log_name[EVENT_LOG_NAME_MAX];
