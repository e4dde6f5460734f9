// The armaments executors of the computer houses replaced by a recorder: each call notes the
// command and the operand cells the executor would read, and changes nothing else.
#pragma once

#include <cstdint>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"

struct Gunbi_Kiroku {
    int command;
    int16_t castle;          // castle list at its row
    int16_t general;         // general list at the row
    int16_t agent;           // second general list at the row
    int16_t target_castle;   // second castle list at its row
    int16_t target_general;  // second value word
    int16_t works_castle;    // value word
    int8_t province;         // target byte
    uint32_t amount;
    uint32_t base;
    int8_t prompt;
    uint8_t second_pass;
};

inline std::vector<Gunbi_Kiroku>& Gunbi_Kiroku_List() {
    static std::vector<Gunbi_Kiroku> list;
    return list;
}

template <typename T, size_t N>
int16_t Kiroku_Row(const T (&list)[N], int row, int count) {
    return row >= 0 && row < count && row < static_cast<int>(N) ? list[row] : -1;
}

inline void Gunbi_Kiroku_Add(int command, uint8_t second_pass = 0) {
    const siji_sagyou_rec& s = siji_sagyou;
    Gunbi_Kiroku_List().push_back({command, Kiroku_Row(s.castle_list, s.chosen_castle, s.castle_count),
                                   Kiroku_Row(s.busyo_list, s.chosen_row, s.busyo_kazu),
                                   Kiroku_Row(s.busyo_list2, s.chosen_row, s.busyo_kazu2),
                                   Kiroku_Row(s.castle_list2, s.chosen_castle2, s.castle_count2),
                                   s.value_word2, s.value_word, s.target_house, gamen_work.slider_amount,
                                   gamen_work.slider_max, sys_joutai.meirei_bangou, second_pass});
}

// Puts the recorder in place of every armaments executor (Sikou_Calls_Reset puts them back).
inline void Gunbi_Kiroku_Start() {
    Gunbi_Kiroku_List().clear();
    sikou_calls.gunbi_bosyuu = [](uint8_t pass) { Gunbi_Kiroku_Add(9, pass); };
    sikou_calls.gunbi_teppou_kounyuu = [] { Gunbi_Kiroku_Add(10); };
    sikou_calls.gunbi_husin = [] { Gunbi_Kiroku_Add(12); };
    sikou_calls.gunbi_hyourou = [] { Gunbi_Kiroku_Add(13); };
    sikou_calls.gunbi_siro_hakai = [] { Gunbi_Kiroku_Add(15); };
    sikou_calls.gunbi_hyourou_gensyou = [] { Gunbi_Kiroku_Add(16); };
    sikou_calls.gunbi_siro_konran = [] { Gunbi_Kiroku_Add(17); };
    sikou_calls.gunbi_gunsen = [] { Gunbi_Kiroku_Add(19); };
    sikou_calls.gunbi_ataka = [] { Gunbi_Kiroku_Add(20); };
    sikou_calls.gunbi_tekkou = [] { Gunbi_Kiroku_Add(21); };
    sikou_calls.gunbi_tyuuryuu = [] { Gunbi_Kiroku_Add(22); };
    sikou_calls.gunbi_naiou = [] { Gunbi_Kiroku_Add(24); };
    sikou_calls.gunbi_naiou_keizoku = [] { Gunbi_Kiroku_Add(25); };
    sikou_calls.gunbi_samurai_tyouryaku = [] { Gunbi_Kiroku_Add(26); };
    sikou_calls.gunbi_jousyu_tyouryaku = [] { Gunbi_Kiroku_Add(27); };
    sikou_calls.gunbi_huon = [] { Gunbi_Kiroku_Add(28); };
}

inline std::vector<int> Gunbi_Kiroku_Commands() {
    std::vector<int> out;
    for (const Gunbi_Kiroku& k : Gunbi_Kiroku_List())
        out.push_back(k.command);
    return out;
}
