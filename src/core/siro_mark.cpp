/*
 * Holds the castle mark cells, which stay zeroed until the map's mark rebuild fills them.
 */
#include "core/siro_mark.h"

siro_mark_rec siro_mark[kSiroMarkCount]{};
