// Command-screen functions the shell calls before the command screens are built.
#include "cmdscreen/jikoku_list_make.h"
#include "cmdscreen/kuni_jouhou.h"
#include "cmdscreen/siji_gamen.h"
#include "core/jikoku_list.h"

void Siji_Gamen_Draw() {}
int Kuni_Jouhou_Keisan() {
    return 0;
}
void Jikoku_List_Make() {}
