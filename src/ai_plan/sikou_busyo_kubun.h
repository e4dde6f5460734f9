// The roles of a house's generals, its situation and the split of its command points.
#pragma once

#include <cstdint>

// sikou_busyo_kubun, a general's role in his house's plan.
enum sikou_busyo_kubun : int8_t {
    SIKOU_KUBUN_HISENTOU = 0,  // in neither top list
    SIKOU_KUBUN_SYUSEN = 1,    // in both: leads the armies
    SIKOU_KUBUN_NIJIN = 2,     // the strength list only: second line
    SIKOU_KUBUN_HUSOKU = 3,    // the ability list only, or a main general short of troops
    SIKOU_KUBUN_YORIKI = 4,    // in a top list but attached to another general
};

// sikou_jousei, a computer house's situation in its budget step.
enum sikou_jousei_kind : uint8_t {
    SIKOU_JOUSEI_YUUSEI = 0,  // a hostile neighbour by road, class superior
    SIKOU_JOUSEI_KINKOU = 1,  // ... balanced
    SIKOU_JOUSEI_RESSEI = 2,  // ... inferior
    SIKOU_JOUSEI_HEIWA = 3,   // no hostile neighbour
    SIKOU_JOUSEI_KIKI = 4,    // a hostile house next to the main castle
};

void Sikou_Busyo_Kubun_Set(int8_t house);
int16_t Sikou_SensiBusyo_Kazu(int8_t house);
void Sikou_Busyo_Kubun_Kettei(int8_t house, int16_t n);
void Sikou_Heiryoku_Husoku_Hantei(int8_t house);

// The situation type, then the command-point shares it calls for; the type.
uint8_t Sikou_Jousei_Cp_Set(int8_t house);
uint8_t sikou_jousei(int8_t house);
void Sikou_Cp_Haibun(int8_t house, uint8_t type);
