// The table the retreat by class is read from: one row per retreat class (and one for a head as
// the leader of the group that held the castle), each a pre-condition with its outcome, steps of a
// castle picker and an outcome tried in order, and the outcome when no step applies.
#pragma once

#include <cstdint>

// Where a step looks for a castle. Kh and Kr answer the castle he holds or lives in when it is
// neither -1 nor the lost castle, HouseMain the defending house's main castle on the same terms;
// the others are the castle pickers; Nasi never applies.
enum class taikyaku_saki : uint8_t {
    Nasi,
    Kh,
    Kr,
    HouseMain,
    RinHonjou,
    ZenHonjou,
    RinTousyu,
    ZenTousyu,
    RinYotugi,
    ZenYotugi,
    RinSyoyuu,
    RinJousyu,
    ZenJousyu,
    RinJousyuGroup,
    ZenJousyuGroup,
    RinGroupHonjou,
    ZenGroupHonjou,
    RinGroup,
    ZenGroup,
};

// What happens to him (p the castle the step found).
enum class taikyaku_kekka : uint8_t {
    W,            // wanderer
    KH,           // keeps the castle he holds
    KR,           // keeps his residence
    HC,           // to castle p he holds
    TL,           // takes the lordship of p
    RS,           // resides at p
    CP,           // a captain at p
    GD,           // his group dissolved, he wanders
    GR,           // his group left as a remnant, he wanders
    GJ,           // his group joins the house without castles, he a captain at p
    GM,           // p, a castle he holds, becomes his group's main castle
    GT,           // he takes p, a castle of his group, from its lord
    HonjouMove,   // the head moves the main castle to p
    YotugiMove,   // the head takes p from an heir
    Metubou,      // the house is wound up
    GroupHonjou,  // p becomes his group's main castle, his unit withdrawn, nothing else
    Yoriki,       // nothing changes: he goes with his superior
};

// Variations of an outcome.
enum taikyaku_flag : uint16_t {
    TF_A = 1 << 0,             // W: his attached generals wander too
    TF_F = 1 << 1,             // RS: his attached generals follow, then are released
    TF_NO_WAIT = 1 << 2,       // W: his wait is left as it is
    TF_KEEP_STIPEND = 1 << 3,  // W: his stipend is left as it is
    TF_LOYALTY = 1 << 4,       // GJ: the group's loyalty 200 and ceiling 100
    TF_HEADS = 1 << 5,         // GJ: house heads are re-homed too
    TF_TOUSYU = 1 << 6,        // GJ: the head stays as he is but for standing 4 (no captaincy)
    TF_TAISYOU = 1 << 7,       // RS: standing 4, attached generals untouched
    TF_SEIRI = 1 << 8,         // after W: the group states are repaired
    TF_MUJOU = 1 << 9,         // after W: every castle-less active general leaves the map
};

// The pre-condition, tested only in a live run.
enum class taikyaku_pre : uint8_t {
    Nasi,
    Gone,       // he is gone
    GoneGroup,  // he is gone, or his group is unused (0) or a remnant (5)
};

struct taikyaku_te {
    taikyaku_saki saki;
    taikyaku_kekka kekka;
    uint16_t flags;
};

constexpr int kTaikyakuTeMax = 8;

struct taikyaku_gyou {
    taikyaku_pre pre;
    taikyaku_te pre_te;
    taikyaku_te te[kTaikyakuTeMax];  // tried in order up to the first whose picker is Nasi
    taikyaku_te sonota;
    bool leader_honjou;  // after a live outcome with result 1, the castle he holds becomes his
                         // group's main castle
};

// Rows 1 to 24 by retreat class; row 25 the head as leader of the group that held the castle.
constexpr int TAIKYAKU_GYOU_TOUSYU_GROUP = 25;
constexpr int kTaikyakuGyouCount = 26;
extern const taikyaku_gyou kTaikyakuGyou[kTaikyakuGyouCount];
