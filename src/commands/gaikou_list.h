// The candidate lists of the diplomacy dialogs, and the court command carried out at its choice.
#pragma once

// The first lists of the diplomacy commands toward houses, local clans, outside vassals, the
// temple sect, the court and the shogunate, for the step.
void Gaikou_DaimyoukList_Make(int step);
void Gaikou_GouzokuList_Make(int step);
void Gaikou_TozamaList_Make(int step);
void Gaikou_JiinList_Make(int step);
void Gaikou_TyouteiList_Make(int step);
void Gaikou_BakufuList_Make(int step);
// The step list of the change of fief (国替).
void Gaikou_DaimyoukStep_List(int step);
// 武家貴族: carried out and paid when its row is chosen.
void Gaikou_Tyoutei_Exec();
