// The update phase's event pictures: which numbers the update steps show, and the caption each
// carries, naming the event it is shown for (or, where several events share a picture, what they
// have in common).
#include <vector>

#include "pictures.h"

namespace {

constexpr DemoEventPicture kEventPictures[] = {
    // The weather, by kind (picture kind + 1).
    {1, "大雨"},
    {2, "台風"},
    {3, "干魃"},
    {4, "好天"},
    {5, "凶作"},
    {6, "豊作"},
    {7, "飢饉"},
    {8, "疫病"},
    {9, "大雪"},
    // The incidents, by number (picture 11 + the incident).
    {11, "地震"},
    {12, "一揆"},
    {13, "一向一揆"},
    {14, "鉱山発見"},
    {15, "廃鉱"},
    {16, "南蛮船来港"},
    {17, "名医来訪"},
    {18, "剣聖来訪"},
    {19, "鷹狩り"},
    {20, "兵法の講義"},
    {21, "書物渡来"},
    {22, "太閤"},
    // The shogun's house: it seeks this house's protection, breaks with its protector, moves to a
    // new one; the firearms; a vassal's rebellion.
    {34, "将軍家の擁護"},
    {35, "擁護の拒否"},
    {36, "将軍家の移転"},
    {37, "鉄炮伝来"},
    {38, "家臣の謀反"},
    // The unrest inside the houses. 46 serves the treachery found, punished, forgiven or given up;
    // 50 the successions of the houses' heads and of the clans' heads; 52 the houses restored, by
    // their own remnants or by a group, with the castles they take and the generals who flee.
    {41, "築城法の進歩"},
    {42, "下克上"},
    {44, "出奔"},
    {46, "内応"},
    {47, "一族の謀反"},
    {48, "御家乗っ取り"},
    {49, "御家騒動"},
    {50, "家督相続"},
    {51, "朝廷の使者"},
    {52, "御家再興"},
    // The naval battles.
    {53, "海戦"},
    // The era changes and the renames of generals and castles; the punitive order.
    {60, "改元・改名"},
    {61, "追討令"},
    // A clan leaves the house; a general's retirement; a sudden death by illness and a general
    // fallen ill; a general parting from his group's leader; outside vassals who defect to another
    // house or go their own way, and who break away; the harvest aid; death by illness.
    {62, "一族の退去"},
    {63, "隠居"},
    {64, "武将の病"},
    {65, "袂を分かつ"},
    {66, "外様の離反"},
    {67, "外様の独立"},
    {69, "不作の援助"},
    {70, "病死"},
};

}  // namespace

std::span<const DemoEventPicture> Demo_Event_Pictures() {
    return kEventPictures;
}

std::span<const int> Demo_Event_Numbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> n;
        for (const DemoEventPicture& e : kEventPictures)
            n.push_back(e.number);
        return n;
    }();
    return numbers;
}
