#include "siege_rules/taikyaku_bunrui_table.h"

namespace {

using S = taikyaku_saki;
using K = taikyaku_kekka;
using P = taikyaku_pre;

constexpr taikyaku_te kW{S::Nasi, K::W, 0};
constexpr taikyaku_te kWA{S::Nasi, K::W, TF_A};
constexpr taikyaku_te kGD{S::Nasi, K::GD, TF_A};
constexpr taikyaku_te kGR{S::Nasi, K::GR, TF_A};
constexpr taikyaku_te kMetubou{S::Nasi, K::Metubou, 0};

// A house group's member holding a castle, or its castle lord (classes 5, 6, 10, 11).
constexpr taikyaku_gyou kJousyu{P::GoneGroup,
                                kWA,
                                {{S::Kh, K::KH, 0},
                                 {S::RinJousyu, K::HC, 0},
                                 {S::ZenJousyu, K::HC, 0},
                                 {S::RinGroupHonjou, K::CP, 0},
                                 {S::ZenGroupHonjou, K::CP, 0},
                                 {S::ZenHonjou, K::CP, 0}},
                                kWA,
                                false};
// The same for a local clan: no house castle is tried (classes 18, 19).
constexpr taikyaku_gyou kGouzokuJousyu{P::GoneGroup,
                                       kWA,
                                       {{S::Kh, K::KH, 0},
                                        {S::RinJousyu, K::HC, 0},
                                        {S::ZenJousyu, K::HC, 0},
                                        {S::RinGroupHonjou, K::CP, 0},
                                        {S::ZenGroupHonjou, K::CP, 0}},
                                       kWA,
                                       false};
// A member or other general of a house or outside-vassal group (classes 7, 8, 12).
constexpr taikyaku_gyou kMember{P::GoneGroup,
                                kW,
                                {{S::Kr, K::KR, 0}, {S::ZenGroupHonjou, K::RS, 0}, {S::ZenHonjou, K::RS, 0}},
                                kW,
                                false};
// A member or other general of a local clan (classes 20, 21).
constexpr taikyaku_gyou Gouzoku(taikyaku_te pre_w) {
    return {P::GoneGroup, pre_w, {{S::Kr, K::KR, 0}, {S::ZenGroupHonjou, K::RS, 0}}, kW, false};
}
// A group leader keeping, taking or moving to a castle (classes 4, 9, 17).
constexpr taikyaku_gyou Leader(taikyaku_te fall, bool honjou, taikyaku_te last) {
    return {P::GoneGroup,
            fall,
            {{S::Kh, K::KH, 0},
             {S::RinJousyu, K::GM, 0},
             {S::ZenJousyu, K::GM, 0},
             {S::RinGroup, K::GT, 0},
             {S::ZenGroup, K::GT, 0},
             last},
            fall,
            honjou};
}

}  // namespace

const taikyaku_gyou kTaikyakuGyou[kTaikyakuGyouCount] = {
    // 0: no class; never read (such a general becomes a wanderer).
    {P::Nasi, kW, {}, kW, false},
    // 1: the house head.
    {P::Gone,
     kMetubou,
     {{S::HouseMain, K::KH, 0},
      {S::RinTousyu, K::HonjouMove, 0},
      {S::ZenTousyu, K::HonjouMove, 0},
      {S::RinYotugi, K::YotugiMove, 0},
      {S::ZenYotugi, K::YotugiMove, 0}},
     kMetubou,
     false},
    // 2: an heir holding a castle.
    {P::Gone,
     kWA,
     {{S::Kh, K::KH, 0},
      {S::RinJousyu, K::HC, 0},
      {S::ZenJousyu, K::HC, 0},
      {S::RinHonjou, K::RS, TF_F},
      {S::RinTousyu, K::TL, 0},
      {S::ZenHonjou, K::RS, TF_F},
      {S::ZenTousyu, K::TL, 0}},
     kWA,
     false},
    // 3: an heir holding none.
    {P::Gone, kWA, {{S::Kr, K::KR, 0}, {S::RinHonjou, K::RS, 0}, {S::ZenHonjou, K::RS, 0}}, kWA, false},
    // 4 to 8: a house's lord group.
    Leader(kGD, false, {S::ZenHonjou, K::GJ, 0}),
    kJousyu,
    kJousyu,
    kMember,
    kMember,
    // 9 to 13: an outside-vassal group.
    Leader(kGR, true, {S::ZenHonjou, K::GJ, TF_LOYALTY | TF_HEADS}),
    kJousyu,
    kJousyu,
    kMember,
    {P::GoneGroup,
     {S::Nasi, K::W, TF_KEEP_STIPEND},
     {{S::Kr, K::KR, 0}, {S::ZenGroupHonjou, K::RS, 0}, {S::ZenHonjou, K::RS, 0}},
     kW,
     false},
    // 14, 15: a group serving without castles.
    {P::GoneGroup,
     {S::Nasi, K::GD, 0},
     {{S::Kr, K::KR, 0}, {S::ZenHonjou, K::RS, 0}},
     {S::Nasi, K::GD, 0},
     false},
    {P::GoneGroup, kW, {{S::Kr, K::KR, 0}, {S::ZenHonjou, K::RS, 0}}, kW, false},
    // 16: a captain without a group.
    {P::Gone,
     {S::Nasi, K::W, TF_NO_WAIT | TF_MUJOU},
     {{S::Kr, K::KR, 0}, {S::ZenHonjou, K::RS, 0}},
     {S::Nasi, K::W, TF_NO_WAIT},
     false},
    // 17 to 21: a local clan.
    Leader(kGR, true, {}),
    kGouzokuJousyu,
    kGouzokuJousyu,
    Gouzoku(kW),
    Gouzoku({S::Nasi, K::W, TF_SEIRI}),
    // 22: an attached general goes with his superior.
    {P::Nasi, kW, {}, {S::Nasi, K::Yoriki, 0}, false},
    // 23: a general of the temple sect.
    {P::Gone, kW, {{S::RinSyoyuu, K::RS, TF_TAISYOU}}, kW, false},
    // 24: any other.
    {P::Nasi, kW, {}, kW, false},
    // The head as leader of the group that held the castle.
    {P::GoneGroup,
     kGD,
     {{S::RinJousyuGroup, K::GroupHonjou, 0},
      {S::ZenJousyuGroup, K::GroupHonjou, 0},
      {S::RinGroup, K::GT, 0},
      {S::ZenGroup, K::GT, 0},
      {S::ZenHonjou, K::GJ, TF_TOUSYU}},
     kGD,
     false},
};
