// What the politics screens call in the other subsystems, replaceable so that a test can record or
// script the call: the list builders of the three command families, the cost setters, the
// executors, the menu setters, the map's hit tests, the information screen's input and the text
// output of the dialogs' lines and cells. Each entry is named after the function it calls;
// seiji_calls_start holds the game's functions (Call_Tables_Reset puts them back).
#pragma once

#include <cstdint>

struct seiji_call_list {
    void (*naisei_taisyoulist_make)(int code);
    void (*jinji_taisyou_hyouka)(int code);
    void (*keisyou_taisyoulist_make)(int code);
    void (*naisei_cost_set)(int n);
    void (*siji_cost_keisan)();
    void (*naisei_jikkou)();
    void (*jinji_jikkou)();
    void (*keisyou_exec)();
    void (*naisei_menu_set)();
    void (*jinji_menu_set)();
    uint8_t (*map_kuni_hittest)();
    int16_t (*map_siro_hittest)(int x, int y, int kuni);
    void (*jouhou_list_click)();
    void (*jouhou_list_hover)();
    void (*moji_text_out)(const char* text, int x, int y, int font, int red, int green, int blue);
};
extern seiji_call_list seiji_calls;
extern const seiji_call_list seiji_calls_start;
