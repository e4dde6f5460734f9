#include "screens_military/engun_kaitou.h"

#include "core/gamen_flag.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/sikou_rinsetu.h"

// The execution number stays 12, so the requester's turn does not put the question again.
constexpr int8_t kEngunKaitouJikkou = 12;

void Senryaku_EngunKaitou_End() {
    sys_joutai.acting_house = sys_joutai.partner_house;
    sys_joutai.computer_turn = 1;
    sys_joutai.meirei_bangou = 0;
    siji_sagyou.siji_step = 0;
    sys_joutai.turn_hold = 0;
    siji_sentaku.dialog_open = 0;
    siji_sentaku.meirei_bangou_jikkou = kEngunKaitouJikkou;
    hai_iie_flag = 0;
    Daimyouk_Ryouchi_List_Update(sys_joutai.acting_house);
}
