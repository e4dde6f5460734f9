/*
 * Shared pieces behind the politics dialog's handlers: a named table of every hit rectangle, row
 * hit-testing of a list against the pointer, bounded access to the row marks in siji_sagyou, the
 * routing of a list build to the builder of the open command's family, and the clearing of the two
 * costs. The mark accessors check the index against the size of gyou_sentaku, so a write out of
 * range is dropped and a read out of range gives 0.
 */
#include "screens_politics/naisei_kit.h"

#include <cstring>

#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "screens_politics/seiji_calls.h"
#include "ui/list_scroll.h"

namespace {

// List rows enter as their whole area through Naisei_Gyou_Rect; for the general list {484, 776,
// 118, 16, 14, 28} the bottom is 118 + 16 * 27 + 14 = 564.
constexpr naisei_hit_entry kHitRects[] = {
    {"Yes", NAISEI_RECT_YES},
    {"No", NAISEI_RECT_NO},
    {"general list", Naisei_Gyou_Rect(NAISEI_GYOU_BUSYO)},
    {"title list", Naisei_Gyou_Rect(NAISEI_GYOU_KANSYOKU)},
    {"fief transfer upper list", Naisei_Gyou_Rect(NAISEI_GYOU_TENPU_UE)},
    {"fief transfer provinces", Naisei_Gyou_Rect(NAISEI_GYOU_TENPU_KUNI)},
    {"fief transfer lower list", Naisei_Gyou_Rect(NAISEI_GYOU_TENPU_SITA)},
    {"move button", NAISEI_RECT_TENPU_IDOU},
    {"all button", NAISEI_RECT_TENPU_ZENBU},
    {"province button", NAISEI_RECT_TENPU_KUNI},
    {"residence button", NAISEI_RECT_TENPU_KYOJOU},
    {"upper wheel area", NAISEI_RECT_WHEEL_UE},
    {"lower wheel area", NAISEI_RECT_WHEEL_SITA},
    {"slider", NAISEI_RECT_SLIDER},
    {"commander list", Naisei_Gyou_Rect(NAISEI_GYOU_YORIOYA)},
    {"attached list", Naisei_Gyou_Rect(NAISEI_GYOU_YORIKI)},
    {"direct list", Naisei_Gyou_Rect(NAISEI_GYOU_TYOKUZOKU)},
    {"direct area", NAISEI_RECT_TYOKUZOKU},
    {"attached area", NAISEI_RECT_YORIKI},
    {"return button", NAISEI_RECT_MODORU},
};

}  // namespace

std::span<const naisei_hit_entry> Naisei_HitRect_Table() {
    return kHitRects;
}

// The x range is tested once, then the bands from the top. With top 118, pitch 16 and height 14, a
// pointer at y 150 falls in band 2 (150 to 164), so with a scroll top of 5 the result is 7 if
// count exceeds 7. Rows whose index is negative or reaches count are skipped, so an empty list
// always gives -1.
int Naisei_Gyou_Hit(const naisei_gyou& g, int top, int count) {
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    if (!In_Range(x, g.left, g.right))
        return -1;
    for (int r = 0; r < g.rows; ++r) {
        const int y0 = g.top + g.pitch * r;
        if (In_Range(y, y0, y0 + g.height) && top + r < count && top + r >= 0)
            return top + r;
    }
    return -1;
}

void Naisei_Marks_Clear() {
    // The ready flag is reset with the marks; 道普請 reads it as its first end being chosen, so this
    // also forgets that end.
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    siji_sagyou.ready_flag = 0;
}

void Naisei_Mark_Set(int index, uint8_t value) {
    if (index >= 0 && index < static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
        siji_sagyou.gyou_sentaku[index] = value;
}

uint8_t Naisei_Mark_Get(int index) {
    if (index < 0 || index >= static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
        return 0;
    return siji_sagyou.gyou_sentaku[index];
}

// The code goes to the builder unchanged; a command number outside 1 to 22 builds nothing.
void Naisei_List_Make(int code) {
    const int n = Naisei_Meirei();
    if (n >= NAISEI_MEIREI_FIRST && n <= NAISEI_DOMESTIC_LAST)
        seiji_calls.naisei_taisyoulist_make(code);
    else if (n > NAISEI_DOMESTIC_LAST && n <= NAISEI_JINJI_LAST)
        seiji_calls.jinji_taisyou_hyouka(code);
    else if (n > NAISEI_JINJI_LAST && n <= NAISEI_MEIREI_LAST)
        seiji_calls.keisyou_taisyoulist_make(code);
}

void Naisei_Cost_Clear() {
    siji_sagyou.cp_cost = 0;
    gamen_work.slider_amount = 0;
}

// Called in this order each time: button hit, then drag, then drag end.
void Naisei_Scroll_Calls(uint8_t kind) {
    List_ScrollButton_Hit(kind);
    List_ScrollBar_Drag(kind);
    List_ScrollBar_End(kind);
}
