/*
 * Holds the planning sums; the flags start at zero, so nothing counts as worked out.
 */
#include "core/sikou_keikaku_memo.h"

sikou_keikaku_memo_rec sikou_keikaku_memo;
