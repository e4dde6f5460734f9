// The pieces of the command trace, for its files (debuglog_meirei*.cpp): the choices of the
// command work records, the items and label lines, and the dumps of the strategy kinds.
#pragma once

#include <cstdint>
#include <string>

#include "tracelog/debuglog_tables.h"

// What a call of the command trace composes.
struct debuglog_meirei {
    int8_t house = -1;   // the given house (0 to 101)
    int16_t kare = -1;   // "his": the acting or the plotting general
    int16_t siro = -1;   // the castle whose values the lines read
    std::string out;     // the piece composed
    bool fusei = false;  // a count or index was bad: nothing is written
};

// The choices the command screens or a computer house left: an entry of a list at its chosen row
// (-1 when the row lies outside the list).
int16_t DebugLog_JikkouBusyo();    // the acting general
int16_t DebugLog_BouryakuBusyo();  // the plotting general
int16_t DebugLog_Siro1();          // the first choice
int16_t DebugLog_Siro2();          // the second choice
int16_t DebugLog_SiroC();          // the castle choice
int16_t DebugLog_TaisyouBusyo();   // the target general

// Items: the name text, "(", the ID field of the record's number, ")"; a record that does not
// exist gives "なし" and the number read.
void DebugLog_SiroItem(std::string& out, int castle);
void DebugLog_BusyoItem(std::string& out, int general);

// A label line: the label, what the plan names and a newline with its NUL (a line for each entry
// of a list for the list sources). A bad list count marks the piece bad.
void DebugLog_Gyou(debuglog_meirei& m, const debuglog_gyou& g);

// A member of an army: his name line and his six soldier lines, from his troop sources (the
// first pairs) or his army-group work (the second).
void DebugLog_Syutujin_Busyo(std::string& out, int16_t general, bool first_pairs);

// Kinds 100 to 111; false when the kind's slot, group or count is bad (reported).
bool DebugLog_Senryaku_Dump(debuglog_meirei& m, int kind, int step);
// Kinds 102 to 104, the army groups, after the separator.
bool DebugLog_Gundan_Dump(debuglog_meirei& m, int kind, int step);
