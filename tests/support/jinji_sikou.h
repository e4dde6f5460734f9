// The computer houses' personnel turn under test: a recorder in place of the personnel executors
// and a small world of one computer house with its head, main castle and shares.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/busho.h"

// What the recorder saw of one personnel command.
struct JinjiKiroku {
    int command;
    int16_t general;                // the general at the chosen row
    int16_t receiver;               // command 17: the first list's chosen cell
    std::vector<int16_t> attached;  // command 17: the second list
    uint8_t mode;                   // command 17: the attachment mode
    int16_t value;                  // the amount cell
    int8_t title;                   // the chosen title
    uint8_t province;               // the chosen province
};
extern std::vector<JinjiKiroku> jinji_kiroku;

enum class JinjiKirokuMode {
    ACTED,    // every executor answers that it acted and changes nothing
    REFUSED,  // every executor answers that it did nothing
    RUN,      // the real executor runs after the record
};
// Puts recorders in place of every personnel executor of the computer houses' seam (restore with
// Sikou_Calls_Reset).
void JinjiKiroku_Install(JinjiKirokuMode mode = JinjiKirokuMode::ACTED);
// The command numbers recorded, in order.
std::vector<int> JinjiKiroku_Commands();

constexpr int8_t JINJI_IE = 3;         // the computer house
constexpr int16_t JINJI_TOUSYU = 100;  // its head
constexpr int16_t JINJI_HONJOU = 10;   // its main castle, in province 2 with castles 10 to 19
// The world: the house of rank 4 with its head (abilities 50) as lord of the main castle, acting,
// in turn 1 of the year; its personnel share and money share as given.
void Jinji_Sekai(uint8_t cp_personnel, uint32_t money_share);
// A general of the house with the role, standing and the four abilities (each at least his rank
// times ten: rank 0).
busho& Jinji_Busyo(int16_t general, int8_t role, int8_t mibun, uint8_t ability = 50);
