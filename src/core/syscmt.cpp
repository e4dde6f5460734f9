/*
 * Scenario comment texts, empty until the title scene's start fills them.
 */
#include "core/syscmt.h"

syscmt_rec syscmt;
