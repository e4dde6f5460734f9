// What the rules every battle shares call above them: the battle screen's two unit lists set up
// afresh once the unit arrays were rearranged. The table starts quiet, so that the battles a test
// fights without the screen touch no list; the shell installs the battle screen's call at start-up
// (Service_Calls_Install), and Call_Tables_Reset puts the quiet start back.
#pragma once

struct kassen_rule_call_list {
    // The scroll thumbs of the two unit lists worked out for the sides' unit counts (side 1's list
    // at x 370, side 0's at x 770), the lists standing at their first rows.
    void (*butai_list_thumb_set)();
};
extern kassen_rule_call_list kassen_rule_calls;
extern const kassen_rule_call_list kassen_rule_calls_start;
