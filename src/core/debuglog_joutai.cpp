/*
 * Defines the ranking arrays and the event log name; as statics they start zeroed.
 */
#include "core/debuglog_joutai.h"

uint8_t kokudaka_juni[KOKUDAKA_JUNI_MAX];
uint8_t kokudaka_juni_zen[KOKUDAKA_JUNI_MAX];
char event_log_name[EVENT_LOG_NAME_MAX];
