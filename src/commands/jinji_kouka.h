// What the personnel commands 10 to 12, 14 to 17 and 19 do to the tables once chosen: appoint a
// castle lord or a provincial governor, move a residence, marry a general into the house, raise a
// stipend, grant a court title, attach or release followers (寄騎) and retire a general. Each effect
// takes the acting house from the system record and its subject from the command work record (the
// general at the chosen row; the castle of the command's list); the player's executor and the
// computer houses' personnel turn call the same effects. Each answers whether it acted: a subject
// that is no id, or a command its effect cannot carry out, changes nothing.
#pragma once

#include <cstdint>

// The loyalty gains of the personnel effects from a draw r in 0..100: A(r) 10 to 30, B(r) 5 to 15.
uint8_t Jinji_KoukaA_Get(int r);
uint8_t Jinji_KoukaB_Get(int r);
// A loyalty-like byte gains the amount, held at 255 (a larger cause never gives a smaller gain).
void Jinji_Tyuusei_Kasan(uint8_t* cell, uint64_t amount);

// 城主任命: the general at the chosen row becomes lord of castle list B's castle at the second index.
bool Jinji_Jousyu_Exec();
// 太守任命: he governs the chosen province and takes its castles held directly by the head.
bool Jinji_Taisyu_Exec();
// 居城変更: his residence becomes the first castle choice.
bool Jinji_Kyojou_Exec();
// 婚姻: he takes the in-law mark; the house has one marriage less (floor 0). Kept on purpose: with
// none left the marriage still takes place.
bool Jinji_Konin_Exec();
// 加増: his stipend rises by the value word. Kept on purpose: a raise smaller than the old stipend
// gives no loyalty (R = 0) and is still made.
bool Jinji_Kazou_Exec();
// 官職: he receives the chosen title (target byte of the work record).
bool Jinji_Kansyoku_Exec();
// 寄騎配備: the generals of castle list B are attached to (mode 0) or released from (mode 1, the UI
// record's mode byte) the superior held in the first castle choice.
bool Jinji_Yoriki_Exec();
// 隠居: he leaves play; the outcome byte of the work record is 1 when a relative took his place.
bool Jinji_Inkyo_Exec();

// The members of the group other than its leader go to the group's or house's main castle; attached
// ones lose their follower ties and their followers go home.
void Jinji_GroupMember_Saihaichi(int16_t group);

// The 8 bytes of a general's family name a new group is named with.
constexpr int JINJI_GROUP_NAME_LEN = 8;
