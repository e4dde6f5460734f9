// The data repair run: twenty passes in a fixed order that put every contradiction between the
// links of generals, groups, castles and houses back into one agreed form, silently. A mend made by
// one pass is seen by every later pass of the same run; the callers run it twice in a row (at every
// phase switch, at the end of a turn, on save and load) and ignore its result. Some passes are
// also called on their own. Every pass returns 1 when it put something right, else 0.
#pragma once

#include <cstdint>

// Runs the twenty passes; 1 when any of them changed something (the repair flag).
int DataSyuufuku_Jikkou();

// ---- Dead generals, membership, groups, standings, holder codes, relations (passes 1 to 10) ----

int DataSyuufuku_SibouMember_Clear();                 // 1: dead generals out of member slots and heir lists
int DataSyuufuku_SibouBusyo_Clear();                  // 2: posts and links of dead and absent generals
int DataSyuufuku_BusyoSyozoku_Seiri();                // 3: stipends, heirs in groups, stationing, castle-less
int DataSyuufuku_BushogJoutai_Seiri(uint8_t unused);  // 4: group states; the run passes 0, others 1
int DataSyuufuku_Bushog_Seiri();         // 5: group leaders, main castles, the leader's residence
int DataSyuufuku_BushogSiro_Seiri();     // 6: a group's house by its state
int DataSyuufuku_BushogSyozoku_Seiri();  // 7: a member's house against his group's
int DataSyuufuku_Tousyu_Seiri();         // 8: standings against lordships, heads and heirs
int DataSyuufuku_Joutai_Seiri();         // 9: holder codes (only in game states 4 to 7)
int DataSyuufuku_Kankei_Seiri();         // 10: relation cells between houses

// Makes b's relation kind toward a answer a's kind toward b; 1 when it wrote a kind.
int DataSyuufuku_KankeiTaisyou_Seiri(int8_t a, int8_t b);
// Copy a's cell toward b into b's cell toward a when they differ: the first relation value, the
// act counter, the count-down. 1 when written.
int DataSyuufuku_KankeiCell_Copy(int8_t a, int8_t b);
int DataSyuufuku_KankeiCell_Copy2(int8_t a, int8_t b);
int DataSyuufuku_KankeiCell_Copy3(int8_t a, int8_t b);

// 1 when his residence castle and his serving castle are both -1.
int Busyo_SiroNasi_Check(int16_t general);
// Main castle -1, house -1, and no relation slot of kind 3.
void Bushog_Siro_Clear(int16_t group);
// The castle a group should take as its main castle; -1 when it has none.
int16_t Bushog_HonjouKouho_Get(int16_t group);

// ---- Attachments, placement, slots, lists, mines, ruined houses (passes 11 to 20) ----

int DataSyuufuku_Yoriki_Seiri();        // 11: attached lists and attached-to links
int DataSyuufuku_BusyoHaiti_Seiri();    // 12: a general's house against where he stands
int DataSyuufuku_Ketuen_Seiri();        // 13: family links of generals with a positive class
int DataSyuufuku_BushogKankei_Seiri();  // 14: house relation slots of groups
int DataSyuufuku_HonjouKyojuu_Check();  // 15: two generals with one residence castle
int DataSyuufuku_SiroBusyo_Seiri();     // 16: serving castles by the holder code
int DataSyuufuku_Member_Seiri();        // 17: heir lists against groups and house links
int DataSyuufuku_BushogMember_Seiri();  // 18: a general in the member slots of two groups
int DataSyuufuku_Kouzan_Seiri();        // 19: mine values
int DataSyuufuku_Honjou_Seiri();        // 20: holdings of gone houses, heads at the main castle

// Position codes of Busyo_Tatiba_Get.
enum tatiba_code : uint8_t {
    TATIBA_TOUSYU = 0,          // house, no group, head
    TATIBA_YOTUGI = 1,          // house, no group, heir
    TATIBA_GOUZOKU_LEADER = 2,  // no house, leads a local clan
    TATIBA_TOZAMA_LEADER = 3,   // house, leads outside vassals
    TATIBA_LORD_LEADER = 4,     // house, leads a lord's group
    TATIBA_MEMBER = 5,          // member of such a group, or neither house nor local clan
    TATIBA_SONOTA = 6,          // any other general of a house
};
uint8_t Busyo_Tatiba_Get(int16_t general);

// Hands "修復ルーチン<title>" and the count of mends to the debug hook; reached by no path.
void DataSyuufuku_Kaisuu_Show(const char* title, int count);
