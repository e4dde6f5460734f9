// A small world for the computer houses' castle lords, residence changes, fief transfers and the
// temple sect's politics: house 1 with its head and main castle in province 0, house 2 owning the
// target castles (province 9), castles joined to the targets by single road links whose travel
// costs are the route costs the decisions read (a flat map, so the walks steer by link costs
// alone), and a recorder in place of the personnel executors.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"

constexpr int8_t HAITI_IE = 1;
constexpr int8_t HAITI_TEKI = 2;
constexpr int16_t HAITI_TOUSYU = 100;  // the head of house 1
constexpr int16_t HAITI_HONJOU = 0;    // its main castle
constexpr int8_t HAITI_MOKUHYOU_KUNI = 9;
constexpr int16_t HAITI_MOKUHYOU_FIRST = 90;  // castles 90..99: house 2's, in province 9

// Resets the world: provinces 0 to 9 of ten castles each (castles 10p..10p+9), the house (1
// unless said) of the rank with the shares given (personnel CP, money) as the acting house, its
// head (politics 50) and main castle, house 2 with a head and no castle yet. The builders below
// work for that house. Call Haiti_World_End in TearDown.
void Haiti_World(uint8_t rank = 5, uint8_t cp_personnel = 100, uint32_t money = 100000,
                 int8_t house = HAITI_IE);
void Haiti_World_End();

// A castle of the house held by the lord (the head by default), of the kokudaka and castle value.
siro& Haiti_Siro(int16_t castle, int16_t lord = HAITI_TOUSYU, int32_t kokudaka = 10000);
// House 2's castles as the house's targets, in slot order (the other slots free).
void Haiti_Mokuhyou(std::initializer_list<int16_t> targets);
// The route cost between the two castles: a road link of that travel cost (the link's cost both
// ways when they are linked already).
void Haiti_Kyori(int16_t a, int16_t b, uint8_t cost);
// A general of the house of the standing and planning role, his four abilities equal to `ability`
// (worth 7 x ability), stipend 1000.
busho& Haiti_Busyo(int16_t general, int8_t mibun, int8_t role, uint8_t ability = 50);
// He is lord of the castles, the first his residence.
void Haiti_Ryouchi(int16_t general, std::initializer_list<int16_t> castles);

// One personnel command as the executor saw it: the command, the general at the chosen row, the
// first and second castle lists (up to their counts) and the value word.
struct haiti_kiroku {
    int command;
    int16_t general;
    std::vector<int16_t> list1;
    std::vector<int16_t> list2;
    int16_t value;
};
extern std::vector<haiti_kiroku> haiti_kiroku_list;
// Puts the recorder in place of the personnel executors; each answers `acts`.
void Haiti_Recorder_Install(bool acts = true);
// The command numbers recorded, in order.
std::vector<int> Haiti_Commands();
