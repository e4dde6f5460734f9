// The availability of the armaments and strategy menus: a row is greyed when the acting house cannot
// carry its command out now (no CP left, no general able enough, or no target at all). The armaments
// results are worked out once per turn into siji_kanou_kekka; opening a menu copies them into the
// item states. The strategy menu is tested afresh each time it opens.
#pragma once

#include <cstdint>

// Works out the availability entries of one armaments menu: 0 the first menu (entries 0 to 3), 1
// the castle menu (4 to 7), 2 the plots menu (8 to 13), 11 the ships submenu (14 to 16, then 2),
// 12 the station submenu (17, 18), 13 the betrayal submenu (19, 20), 14 the subversion submenu
// (21, 22); any other code does nothing. The candidate lists are built in their probe form
// meanwhile. Only the menu code is read.
void Siji_CommandKanou_Check(int game_state, int menu_code, int unused);
// Writes the item states (0 open, 2 greyed) of the armaments or strategy menu, or submenu, being
// opened: codes 0 to 2 the menus, 11 to 14 the submenus. The third argument is not read.
void Siji_CommandKanou_Set(int game_state, int code, int unused);

// The single tests, each 0 (available) or 2 (greyed); they leave the list they built in the work
// record.
int8_t Gunbi_BosyuuKanou_Check();
int8_t Gunbi_TeppouKanou_Check();
int8_t Gunbi_FuneKanou_Check();  // the ships row, from the stored ship entries
// The station row: runs the two station tests and stores them as the states of the first two
// submenu rows.
int8_t Gunbi_TyuuryuuGyouKanou_Check();
int8_t Gunbi_TikujouKanou_Check();
int8_t Gunbi_HusinKanou_Check();
int8_t Gunbi_HyourouKanou_Check();
int8_t Gunbi_HaijouKanou_Check();
// The castle plots: 0 城の破壊, 1 兵糧の減少, 2 城の混乱.
int8_t Gunbi_SiroBouryakuKanou_Check(int plot);
// 3 新規武将; any other value the betrayal row.
int8_t Gunbi_NaiouKanou_Check(int kind);
int8_t Gunbi_NaiouYoteiKanou_Check();
int8_t Gunbi_TyouryakuGyouKanou_Check();
int8_t Gunbi_SamuraiTyouryakuKanou_Check();
int8_t Gunbi_JousyuTyouryakuKanou_Check();
int8_t Gunbi_HuonKanou_Check();
// The ship kinds by execution number (19 to 21).
int8_t Gunbi_GunsenKanou_Check(int n);
int8_t Gunbi_TyuuryuuKanou_Check();
int8_t Gunbi_TyuuryuuKaijoKanou_Check();
// The strategy menu: 援軍要請, 出陣, 順番組替.
int8_t Senryaku_EngunKanou_Check();
int8_t Senryaku_SyutujinKanou_Check();
int8_t Senryaku_JunbanKanou_Check();
