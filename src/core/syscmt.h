// The comment texts of the offered scenarios.
#pragma once

#include "core/record_layout.h"
#include "core/scenario_types.h"

// The comment texts of the offered scenarios (syscmt.dat of rhgs1 to rhgs3): a title and two
// description lines each. A slot may be filled to its full width without a terminator.
constexpr int SYSCMT_TITLE_LEN = 60;
constexpr int SYSCMT_SETUMEI_LEN = 98;
constexpr int SYSCMT_SETUMEI_LINES = 2;
struct syscmt_rec {
    char title[SCENARIO_OFFERED][SYSCMT_TITLE_LEN];
    char setumei[SCENARIO_OFFERED][SYSCMT_SETUMEI_LINES][SYSCMT_SETUMEI_LEN];
};
static_assert(sizeof(syscmt_rec) == 768);
RECORD_AT(syscmt_rec, title[1], 60);
RECORD_AT(syscmt_rec, title[2], 120);
RECORD_AT(syscmt_rec, setumei, 180);
RECORD_AT(syscmt_rec, setumei[0][1], 278);
RECORD_AT(syscmt_rec, setumei[1][0], 376);
RECORD_AT(syscmt_rec, setumei[1][1], 474);
RECORD_AT(syscmt_rec, setumei[2][0], 572);
RECORD_AT(syscmt_rec, setumei[2][1], 670);

// The comment area; filled by the title scene's start, read by the title screens.
extern syscmt_rec syscmt;
