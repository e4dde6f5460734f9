// The announcements of a battle the player's house fights: the attackers formed and estimated and
// the question put to him when his castle is attacked, and the two notices before the battle
// screen.
#pragma once

#include <cstdint>

// A battle with neither an attacking house nor an attacking group names its attacker so.
inline constexpr char kKassenKougekiFumei[] = "(エラー)";
// The question's message bar stops short of the Yes and No buttons; the notices' bar is whole.
constexpr int kSyuuraiBarWidth = 736;
constexpr int kHappyouBarWidth = 800;

// Step 0, a battle aimed at the player: side 1's units formed from the attacking army with their
// soldiers, its commander, the attackers' estimate, the castle's free generals and whether one of
// them may lead an army (the question, step 1, or straight to the notice, step 107).
void Kassen_SyuuraiButai_Hensei();
// Step 1: the question on the message bar (the castle marked on a province map).
void Kassen_Syuurai_Show();
// Step 106, the player attacks, and step 107, the player is attacked: the notice for 2000 ms (a
// held left button ends it), then the screen change to the field battle (code 99) or the siege
// (code 16).
void Kassen_SinkouMessage_Show();
void Kassen_GeigekiMessage_Show();
// The question's line at (8, 580) in white; nothing when `hide` is 1.
void Kassen_SyuuraiMessage_Show(uint8_t hide);
