// The battle history record: a large battle's entry in "rhist\\ayuk.dat" (core/ayumi_joutai.h lays
// it out), filled when the battle starts and appended when it ends, by the battle and siege screens
// and by the battles fought without them alike.
#pragma once

#include <cstdint>

// The kinds of Ayumi_Kassen_Kiroku: a battle's start fills the record, its end appends it.
enum ayumi_kiroku_kind : int {
    AYUMI_YASEN_KAISI = 0,   // a field battle starts
    AYUMI_YASEN_OWARI = 1,   // a field battle ends
    AYUMI_KOUJOU_KAISI = 2,  // a siege starts
    AYUMI_KOUJOU_OWARI = 3,  // a siege ends: ayumi_koujou_kekka holds its outcome
};

// A unit that started with this many soldiers or more makes its side's battle a large one.
constexpr uint32_t AYUMI_TAIGUN_HEISUU = 10000;
// A castle whose level plus castle kind reaches this makes its siege a large one.
constexpr int AYUMI_TAIJOU_ATAI = 30;

// Records the battle of `kassen`: kinds 0 and 2 fill the battle history record when the battle is
// large enough, kinds 1 and 3 append it then; any other kind does nothing. 1.
int Ayumi_Kassen_Kiroku(int kind);
