// The consistency check over the tables that every command-rule test runs after a command: ids
// that index their tables or are none, no dead general in a post, attachments named from both
// ends, group leaders among their members, and relation cells that agree pair by pair. It answers
// the first faults found, one per line, or an empty text.
#pragma once

#include <string>

std::string Consistency_Check();
