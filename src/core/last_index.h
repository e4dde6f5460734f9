// The index results of the id lists' last append, kept for the callers that read them.
#pragma once

#include "core/id_list_types.h"

// The index the last append of each width answered; written by the id lists' appends.
extern last_index_cells last_index;
