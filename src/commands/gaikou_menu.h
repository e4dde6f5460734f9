// The availability of the diplomacy menus.
#pragma once

// The houses menu: the entries of the lit item's relation submenu, or else the target houses and
// the nine items. Overwrites the dialog records' target house, CP cost and money amount.
void Gaikou_DaimyoukMenu_Set();
// The menus toward local clans (35 to 38), outside vassals (39 to 41), the temple sect (42 to
// 46), the court (47 to 50) and the shogunate (51 to 53): 0 enabled, 2 greyed.
void Gaikou_GouzokuMenu_Set();
void Gaikou_TozamaMenu_Set();
void Gaikou_JiinMenu_Set();
void Gaikou_TyouteiMenu_Set();
void Gaikou_BakufuMenu_Set();
