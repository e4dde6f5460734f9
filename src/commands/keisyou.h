// The succession commands of the player's house: 20 世継変更 (make a listed heir the first heir),
// 21 家督譲渡 (the head hands the headship to his successor) and 22 世継昇格 (add a kin general to
// the heirs): when each is offered, its cost, the candidate lists of its dialog and its effect.
// The heir list is the house's 16 cells (-1 free), the head normally first. Only the player's house
// issues them; the cost and the payment are the acting house's, which is the player's house here.
#pragma once

#include <cstdint>

constexpr int KEISYOU_YOTUGI = 20;    // 世継変更
constexpr int KEISYOU_KATOKU = 21;    // 家督譲渡
constexpr int KEISYOU_SYOUKAKU = 22;  // 世継昇格

constexpr uint8_t KEISYOU_SYOUKAKU_RANK = 6;  // the rank byte a kin general needs to be promoted
constexpr uint8_t KEISYOU_RANK_TOP = 15;      // 世継昇格 costs the others 15 - his rank byte

// ---- The menu ----

// Writes the menu state of 20 to 22: greyed (2) when not available, else enabled (0). There is no
// per-turn mark.
void Keisyou_Menu_Set();
// The availability test of command n; kept on purpose: for any other number it answers the
// previous call's answer.
int Keisyou_Kanou_Check(int n);
int Keisyou_Yotugi_Check();
int Keisyou_Katoku_Check();
int Keisyou_Syoukaku_Check();
// The offset of command n's item byte in the command-selection record (+n - 11).
int Keisyou_MenuIndex_Get(int n);

// ---- Cost ----

// Writes the CP and money of command n by the acting house's rank r: 20 10 CP and (r + 1) x 1000,
// 21 20 CP and (r + 1) x 500, 22 10 CP and (r + 1) x 800; any other number 0 and 0.
void Keisyou_Cost_Set(int n);

// ---- Dialog lists ----

// By the prompt number: 20 Keisyou_YotugiList_Make, 21 Keisyou_KatokuList_Make (code ignored),
// 22 Keisyou_SyoukakuList_Make.
void Keisyou_TaisyouList_Make(int code);
// Codes 0 to 2: the provinces where a candidate stands, the castles of the chosen province where
// candidates stand, the candidates at the chosen castle.
void Keisyou_YotugiList_Make(int code);
void Keisyou_SyoukakuList_Make(int code);
// No list: the successor (the first available heir after the head) is stored as the general list's
// chosen-row field itself, so that field holds his id, not a row; -1 when there is none.
void Keisyou_KatokuList_Make();
// The successor of 家督譲渡: from the cell after the head's (the first cell when the head is not
// listed), the first heir who is not dead, has appeared and is not absent; -1 at a free cell or
// when none remains.
int16_t Keisyou_Katoku_Kouho_Get(int8_t house);

// ---- Execution ----

// Runs the effect of the prompt number, then prices it and pays (CP byte and treasury of the acting
// house, floors 0). A chosen general who is no id, or not where the effect needs him, changes
// nothing and is charged nothing.
void Keisyou_Exec();
// Each answers whether it acted.
bool Keisyou_Yotugi_Exec();
bool Keisyou_Katoku_Exec();
bool Keisyou_Syoukaku_Exec();

// ---- Groups that lose their leader to the heir list ----

// The group's head is chosen again: by the group-head rule while a member is active, else among its
// other generals (Bushog_Tousyu_Select); with none the group sleeps (a member alive) or ends.
void Bushog_TousyuNasi_Seiri(int16_t group);
// Among the group's active generals, senior generals when there are any, else captains: the one of
// the highest ability total (no random tie-break); -1 none.
int16_t Bushog_Tousyu_Select(int16_t group);
