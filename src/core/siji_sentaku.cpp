/*
 * Holds the one command-selection record, every field zero when the program starts.
 */
#include "core/siji_sentaku.h"

siji_sentaku_rec siji_sentaku{};
