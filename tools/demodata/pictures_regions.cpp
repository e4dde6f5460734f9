// The table of the demo picture files and of the regions the game cuts from them.
#include <iterator>

#include "pictures.h"

namespace {

constexpr Rgb8 kKitTint = {92, 64, 40};
constexpr Rgb8 kSheetTint = {70, 56, 96};

constexpr PictureFile kFiles[] = {
    {"map\\qov_back.bmp", 800, 600, Backdrop::Title, {40, 60, 110}, ""},
    {"kfz\\Pk_btn_sel.bmp", 800, 600, Backdrop::Plain, kSheetTint, ""},
    {"kfz\\kit_0#[abcd].bmp", 800, 600, Backdrop::Kit, kKitTint, ""},
    {"kfz\\kit_0#[efg].bmp", 800, 600, Backdrop::Plain, kKitTint, ""},
    {"kfz\\general.bmp", 800, 600, Backdrop::Panel, {60, 80, 60}, "武将の絵（野戦）"},
    {"kfz\\mountain_c.bmp", 800, 600, Backdrop::Siege, {70, 110, 60}, "山城　攻め手"},
    {"kfz\\mountain_d.bmp", 800, 600, Backdrop::Siege, {70, 110, 60}, "山城　守り手"},
    {"kfz\\fmountain_c.bmp", 800, 600, Backdrop::Siege, {90, 100, 60}, "平山城　攻め手"},
    {"kfz\\fmountain_d.bmp", 800, 600, Backdrop::Siege, {90, 100, 60}, "平山城　守り手"},
    {"kfz\\flat_c.bmp", 800, 600, Backdrop::Siege, {110, 120, 60}, "平城　攻め手"},
    {"kfz\\flat_d.bmp", 800, 600, Backdrop::Siege, {110, 120, 60}, "平城　守り手"},
    {"kfz\\water_c.bmp", 800, 600, Backdrop::Siege, {60, 100, 120}, "水城　攻め手"},
    {"kfz\\water_d.bmp", 800, 600, Backdrop::Siege, {60, 100, 120}, "水城　守り手"},
    {"kfz\\sea_c.bmp", 800, 600, Backdrop::Siege, {40, 80, 140}, "海城　攻め手"},
    {"kfz\\sea_d.bmp", 800, 600, Backdrop::Siege, {40, 80, 140}, "海城　守り手"},
    {"map\\wall0%.bmp", 800, 600, Backdrop::Wall, kKitTint, ""},
    {"movie\\kasen.bmp", 800, 600, Backdrop::Plain, {80, 60, 50}, ""},
};

// Regions, by file. Rectangles are (left, top, right, bottom) as the screens cut them.
constexpr PictureRegion kRegions[] = {
    // The button sheet: title menu, options and slots, house choice, please-wait, history viewer.
    {"kfz\\Pk_btn_sel.bmp", {0, 184, 592, 264}, Look::Frame, ""},
    {"kfz\\Pk_btn_sel.bmp", {0, 264, 592, 344}, Look::FrameLit, ""},
    {"kfz\\Pk_btn_sel.bmp", {0, 448, 592, 566}, Look::Logo, "覇道連環Ⅳ"},
    {"kfz\\Pk_btn_sel.bmp", {0, 344, 592, 396}, Look::Frame, ""},
    {"kfz\\Pk_btn_sel.bmp", {0, 396, 592, 448}, Look::FrameLit, ""},
    {"kfz\\Pk_btn_sel.bmp", {288, 88, 432, 116}, Look::Button, "決定"},
    {"kfz\\Pk_btn_sel.bmp", {288, 116, 432, 144}, Look::ButtonPressed, "決定"},
    {"kfz\\Pk_btn_sel.bmp", {600, 224, 688, 244}, Look::Button, "設定一"},
    {"kfz\\Pk_btn_sel.bmp", {600, 244, 688, 264}, Look::ButtonLit, "設定一"},
    {"kfz\\Pk_btn_sel.bmp", {688, 224, 776, 244}, Look::Button, "設定二"},
    {"kfz\\Pk_btn_sel.bmp", {688, 244, 776, 264}, Look::ButtonLit, "設定二"},
    {"kfz\\Pk_btn_sel.bmp", {600, 264, 688, 284}, Look::Button, "設定三"},
    {"kfz\\Pk_btn_sel.bmp", {600, 284, 688, 304}, Look::ButtonLit, "設定三"},
    {"kfz\\Pk_btn_sel.bmp", {688, 264, 776, 284}, Look::Button, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {688, 284, 776, 304}, Look::ButtonLit, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 304, 688, 324}, Look::Button, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 324, 688, 344}, Look::ButtonLit, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 184, 688, 204}, Look::Button, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 204, 688, 224}, Look::ButtonLit, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {688, 184, 776, 204}, Look::Button, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {688, 204, 776, 224}, Look::ButtonLit, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {0, 0, 288, 184}, Look::Panel, "大名家"},
    {"kfz\\Pk_btn_sel.bmp", {304, 0, 560, 20}, Look::Bar, ""},
    {"kfz\\Pk_btn_sel.bmp", {432, 88, 736, 182}, Look::Logo, "覇道連環Ⅳ"},

    // Frame kits a to d: the message buttons, list thumbs and arrows, the flash pixel, covers.
    {"kfz\\kit_0#[abcd].bmp", {696, 276, 724, 300}, Look::ButtonPressed, "はい"},
    {"kfz\\kit_0#[abcd].bmp", {724, 276, 752, 300}, Look::ButtonPressed, "いいえ"},
    {"kfz\\kit_0#[abcd].bmp", {752, 276, 768, 299}, Look::Thumb, ""},
    {"kfz\\kit_0#[abcd].bmp", {706, 344, 722, 366}, Look::Thumb, ""},
    {"kfz\\kit_0#[abcd].bmp", {768, 276, 784, 292}, Look::ArrowUp, ""},
    {"kfz\\kit_0#[abcd].bmp", {784, 276, 800, 292}, Look::ArrowDown, ""},
    {"kfz\\kit_0#[abcd].bmp", {726, 345, 744, 362}, Look::ArrowLeft, ""},
    {"kfz\\kit_0#[abcd].bmp", {746, 345, 762, 362}, Look::ArrowRight, ""},
    {"kfz\\kit_0#[abcd].bmp", {616, 440, 618, 442}, Look::Fill, ""},
    {"kfz\\kit_0#[abcd].bmp", {62, 572, 124, 600}, Look::Cover, ""},
    // Kit a on the house choice.
    {"kfz\\kit_0#a.bmp", {0, 0, 800, 92}, Look::Panel, "大名家の選択"},
    {"kfz\\kit_0#a.bmp", {0, 248, 800, 276}, Look::Bar, ""},
    {"kfz\\kit_0#a.bmp", {300, 276, 328, 300}, Look::ButtonPressed, "いいえ"},
    {"kfz\\kit_0#a.bmp", {64, 574, 128, 600}, Look::Cover, ""},
    // Kit d: the camp choice and the slot screen.
    {"kfz\\kit_0#d.bmp", {0, 542, 800, 600}, Look::Panel, ""},
    {"kfz\\kit_0#d.bmp", {0, 476, 400, 504}, Look::Bar, ""},
    {"kfz\\kit_0#d.bmp", {0, 504, 400, 532}, Look::Bar, ""},
    {"kfz\\kit_0#d.bmp", {221, 441, 380, 468}, Look::ButtonPressed, "西軍"},
    {"kfz\\kit_0#d.bmp", {381, 441, 540, 468}, Look::ButtonPressed, "東軍"},
    {"kfz\\kit_0#d.bmp", {620, 482, 647, 505}, Look::ButtonDisabled, "はい"},
    {"kfz\\kit_0#d.bmp", {504, 368, 532, 392}, Look::ButtonPressed, "はい"},
    {"kfz\\kit_0#d.bmp", {650, 482, 677, 505}, Look::Button, "いいえ"},
    {"kfz\\kit_0#d.bmp", {504, 392, 532, 416}, Look::ButtonPressed, "いいえ"},
    // Kit e: the amount slider; f: the three-button frame; g: buttons and the arrows of kind 77.
    {"kfz\\kit_0#e.bmp", {0, 368, 324, 408}, Look::Panel, ""},
    {"kfz\\kit_0#e.bmp", {0, 408, 324, 424}, Look::Bar, ""},
    {"kfz\\kit_0#f.bmp", {0, 424, 320, 560}, Look::Panel, ""},
    {"kfz\\kit_0#g.bmp", {576, 0, 720, 24}, Look::Button, "決定"},
    {"kfz\\kit_0#g.bmp", {576, 200, 720, 224}, Look::ButtonPressed, "決定"},
    {"kfz\\kit_0#g.bmp", {0, 24, 144, 48}, Look::Button, "前へ"},
    {"kfz\\kit_0#g.bmp", {0, 224, 144, 248}, Look::ButtonPressed, "前へ"},
    {"kfz\\kit_0#g.bmp", {144, 24, 288, 48}, Look::Button, "次へ"},
    {"kfz\\kit_0#g.bmp", {144, 224, 288, 248}, Look::ButtonPressed, "次へ"},
    {"kfz\\kit_0#g.bmp", {0, 424, 144, 448}, Look::Button, ""},
    {"kfz\\kit_0#g.bmp", {768, 200, 784, 216}, Look::ArrowUp, ""},
    {"kfz\\kit_0#g.bmp", {784, 200, 800, 216}, Look::ArrowDown, ""},

    // The history battle panel, its panel pictures and the viewer's buttons.
    {"movie\\kasen.bmp", {0, 0, 360, 208}, Look::Panel, "合戦の記録"},
    {"movie\\kasen.bmp", {0, 208, 350, 408}, Look::Panel, "野戦"},
    {"movie\\kasen.bmp", {360, 0, 710, 200}, Look::Panel, "攻城戦"},
    {"movie\\kasen.bmp", {0, 420, 20, 436}, Look::ArrowLeft, ""},
    {"movie\\kasen.bmp", {24, 420, 44, 436}, Look::Button, ""},
    {"movie\\kasen.bmp", {46, 420, 66, 436}, Look::Button, ""},
    {"movie\\kasen.bmp", {70, 420, 90, 436}, Look::ArrowRight, ""},
    {"movie\\kasen.bmp", {0, 437, 20, 453}, Look::ButtonPressed, ""},
    {"movie\\kasen.bmp", {24, 437, 44, 453}, Look::ButtonPressed, ""},
    {"movie\\kasen.bmp", {46, 437, 66, 453}, Look::ButtonPressed, ""},
    {"movie\\kasen.bmp", {70, 437, 90, 453}, Look::ButtonPressed, ""},
};

}  // namespace

std::span<const PictureFile> Demo_Picture_Files() {
    return kFiles;
}

std::span<const PictureRegion> Demo_Picture_Regions() {
    return kRegions;
}

Rgb8 Demo_Rank_Tint(int rank) {
    static constexpr Rgb8 kTints[7] = {{120, 40, 40}, {40, 90, 130},  {60, 110, 60}, {130, 100, 40},
                                       {90, 60, 120}, {50, 110, 110}, {110, 80, 70}};
    return kTints[rank < 0 || rank > 6 ? 0 : rank];
}
