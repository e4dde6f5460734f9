// The politics dialog on the real game: a new game of a demo scenario started as a player starts
// it, the player's politics turn reached through the update phase, the commands chosen from the
// menus and their steps clicked through the window procedure, where the game's own hit tests find
// the province and the castle mark under the pointer.
#pragma once

#include <gtest/gtest.h>

#include "core/kuni_map.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "flow/turn_fixture.h"
#include "map/map_hit.h"
#include "map/map_view.h"

class NaiseiDemoScreen : public TurnGameTest {
protected:
    void Step() {
        Loop_Frame();
        Update_Questions_Answer();
    }
    void Click(int x, int y) {
        Click_Queue(x, y);
        Step();
    }
    void Move(int x, int y) {
        Event_Queue(plat::EventKind::MouseMove, x, y);
        Step();
    }
    bool Until_Politics() {
        for (int i = 0; i < 20000; ++i) {
            if (Player_Acts() && sys_joutai.game_state == GAME_STATE_NAISEI)
                return true;
            Step();
        }
        return false;
    }

    // The menus on the bottom bar: bar button g, its risen rows 16 pixels high ending at y 566.
    static int Bar_X(int group) { return 48 + 86 * group; }
    static int Row_Y(int rows, int row) { return 566 - 16 * rows + 16 * row + 8; }
    // Chooses the menu's row as the player does; true when its dialog opened.
    bool Choose(int group, int row) {
        Click(Bar_X(group), 586);
        for (int i = 0; i < 100 && siji_sentaku.menu_opening != siji_sentaku.item_count; ++i)
            Step();
        const int y = Row_Y(siji_sentaku.item_count, row);
        Move(Bar_X(group), y);
        if (siji_sentaku.item_state[row] != 1)
            return false;
        Click(Bar_X(group), y);
        return siji_sentaku.dialog_open == 1;
    }
    bool Choose(int n) { return n <= 9 ? Choose(0, n - 1) : n <= 19 ? Choose(1, n - 10) : Choose(2, n - 20); }

    // A point of the whole-country map where the game's hit test finds the province.
    static bool Kuni_Point_Find(int province, int* x, int* y) {
        const mouse_joutai_rec saved = mouse_joutai;
        bool found = false;
        for (int py = 94; py < 572 && !found; py += 2) {
            for (int px = 2; px < 800 && !found; px += 2) {
                mouse_joutai.x = static_cast<int16_t>(px);
                mouse_joutai.y = static_cast<int16_t>(py);
                if (Map_Kuni_HitTest() == province) {
                    *x = px;
                    *y = py;
                    found = true;
                }
            }
        }
        mouse_joutai = saved;
        return found;
    }
    void Kuni_Click(int province) {
        int x = 0;
        int y = 0;
        ASSERT_TRUE(Kuni_Point_Find(province, &x, &y)) << "province " << province;
        Click(x, y);
    }
    // The middle of the castle's mark on its province's map; on the map of province 0, drawn in
    // two parts, the part that shows the castle (as the player moves the view there).
    void Siro_Click(int16_t castle) {
        if (siro_table[castle].province == 0) {
            Map_BunkatuZu_Select(castle);
            Map_KuniGazou_Load(0);
        }
        Click(siro_mark_zahyou[castle].x + 16, siro_mark_zahyou[castle].y + 92 + 16);
    }
    void Yes() { Click(755, 587); }
};
