// The house-diplomacy menu: which of the nine relation submenus and which items are enabled or
// greyed, the houses the acting house may approach in its present turn, the targets of each
// relation kind, the condition each command places on its target, and the availability test of
// every command.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Builds the menu state of the acting house in the command-selection record: with a submenu lit,
// only that submenu's items; else the approachable houses and the nine submenus. The setters write
// 0 (enabled) or 2 (greyed). It overwrites the target house and both cost fields of the work
// records, which the caller saves and restores around it.
void Gaikou_DaimyoukMenu_Set();
// The lit submenu (its byte offset 9 to 17), or -1.
int Gaikou_HirakiMenu_Get();
// 1 when the acting house stands toward some house in the submenu's relation kind; the last
// submenu (items 33 and 34) always answers 1.
int Gaikou_MenuKankei_Check(int submenu);
void Gaikou_SubMenu_Set();
void Gaikou_MenuKoumoku_Set(int submenu);
// The menus toward local clans, outside vassals, the temple sect, the court and the shogunate
// are declared with their commands: gouzoku.h, tozama.h, jiin.h, tyoutei.h and bakufu.h.

// The byte offsets of the submenus in the command-selection record and of the open one's items.
constexpr int GAIKOU_SUBMENU_FIRST = 9;
constexpr int GAIKOU_SUBMENU_LAST = 17;
constexpr int GAIKOU_KOUMOKU_OFFSET = 19;

// The houses the house may approach in its present turn: by its rank every house in play, or its
// allies and ranked ties first and then the houses near enough; houses approached this turn and the
// house itself left out.
void Gaikou_DaimyoukTaisyou_List(int8_t house, daimyouk_span out);
// The approachable houses of the acting house's last menu build, in the diplomacy work record.
daimyouk_view Gaikou_TaisyouList_Get();
// The targets of a relation kind among the approachable houses (kind 9: followers of another
// leader without a treaty); never houses 100 and 101.
void Gaikou_KankeiTaisyou_List(int8_t house, daimyouk_span out, int kind);
// The same narrowed to the targets that pass the number's condition.
void Gaikou_KankeiTaisyou_Filter(int8_t house, daimyouk_span out, int kind, int number);
// The condition of number (folded first) on target b: the target and cost are written into the
// work records first; the money cost must be covered, then the number's own test.
int Gaikou_TaisyouJouken_Check(int8_t a, int8_t b, int number);
void Gaikou_TaisyouJouken_Filter(int8_t house, daimyouk_span list, int number);

// 1 when the item is available to the acting house; and the tests it dispatches to.
int Gaikou_DaimyoukKoumoku_Check(int item);
int Gaikou_Wagi_Check();
int Gaikou_SouWagi_Check();
int Gaikou_Husen_Check();
int Gaikou_Doumei_Check();
int Gaikou_Dokuritu_Check();
int Gaikou_SinjuuYoukyuu_Check();
int Gaikou_Kunigae_Check();
int Gaikou_MeisyuHenkou_Check();
int Gaikou_Sisya_Check(int kind);
int Gaikou_Konin_Check(int kind);
int Gaikou_DoumeiKaisyou_Check(int kind);
int Gaikou_JuuzokuYoukyuu_Check(int kind);
int Gaikou_HiJuuzoku_Check(int kind);
int Gaikou_JuuzokuKaisyou_Check(int kind);

// 1 when some target of the list (passing the number's condition, for the first form) is reached
// by some envoy of the list.
int Gaikou_TaisyouSisya_Check(int8_t house, daimyouk_view targets, busho_view envoys, int number);
int Gaikou_TaisyouSisya_Check2(int8_t house, daimyouk_view targets, busho_view envoys);

// Neighbourhood of a and b: b owns a castle in a province of a or next to one; b owns a castle in
// a region of division 2 where a owns castles. (Road links: Daimyouk_Rinsetu_Check.)
int Gaikou_KuniSiro_Check(int8_t a, int8_t b);
int Gaikou_TihouSiro_Check(int8_t a, int8_t b);
