// The political event that is running in the update phase, which the event windows' way back
// reads: 9 while the shogun's envoy asks for a castle, 13 while the court offers titles. Memory
// only; set by the update phase's political events.
#pragma once

#include <cstdint>

constexpr int16_t SEIJI_EVENT_SYOUGUNKE = 9;  // the castle gift to the shogun's house
constexpr int16_t SEIJI_EVENT_TYOUTEI = 13;   // the court's grant of titles

extern int16_t seiji_event_bangou;
