// Step 10: the political events, their message function, and the era, renames and firearms.
#include "update/seiji_step.h"

#include <cstring>

#include "core/busho.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/koyomi.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "update/kousin_steps.h"
#include "update/muhon.h"
#include "update/syougunke.h"
#include "update_rules/seiji_hantei.h"

namespace {

// Written to the map's event province to clear it.
constexpr uint8_t kNone8 = 255;
// The picture of the era and the renames, and of the firearms.
constexpr int8_t kPictureSeiji = 60;
constexpr int8_t kPictureTeppou = 37;

// Old names and rename kinds, kept at the same index as the rename's event in the shared list.
char (&kaimei_old)[SEIJI_KAIMEI_MAX][KAIMEI_NAME_LEN] = seiji_kaimei.old_name;
uint8_t (&kaimei_kind)[SEIJI_KAIMEI_MAX] = seiji_kaimei.kind;

// Every sub-step of step 10 uses this one event record, and Kousin_Jiken_Main runs them in turn.
kousin_jiken_rec& J() {
    return seiji_joutai;
}

// An index outside the tables falls back to entry 0, so the arrays are only read and written
// within bounds.
int Kaimei_Entry(int index) {
    return index >= 0 && index < SEIJI_KAIMEI_MAX ? index : 0;
}

}  // namespace

bool Seiji_Mes_Make(uint8_t type, uint8_t kind, int16_t row, int8_t house, const char* old) {
    // A row or house of -1 gives false, which Seiji_Mes_Disp shows as an invalid message; a row
    // invalid for its table does the same.
    if (row == -1 || house == -1)
        return false;
    // A null old name becomes an empty string, so %s always has text.
    const char* before = old != nullptr ? old : "";
    switch (type) {
        case SEIJI_MES_SYOUGUNKE:
            switch (kind) {
                case SEIJI_SYOUGUNKE_KISIN:
                    if (!Siro_Id_Valid(row))
                        return false;
                    Kousin_Mes_Format("%s城を将軍家に寄進いたしました",
                                      Kousin_Mes_Namae(NAMAE_SIRO, row).text);
                    return true;
                case SEIJI_SYOUGUNKE_UKEIRE:
                    Kousin_Mes_Format("%s", "では、謹んで将軍家をお迎えいたします");
                    return true;
                case SEIJI_SYOUGUNKE_KOTOWARI:
                    Kousin_Mes_Format("%s", "では、丁重にお断り申し上げます");
                    return true;
                // An unknown kind still gives true, with an error text as the message.
                default:
                    Kousin_Mes_Format("%s", "エラーが発生しました！");
                    return true;
            }
        case SEIJI_MES_KYOHI:
            Kousin_Mes_Format("%s", "将軍家は、当家の擁護を拒否しました　自ら行動を取る模様です");
            return true;
        case SEIJI_MES_TEPPOU:
            Kousin_Mes_Format("%s", "南蛮船が、鉄炮の作り方を伝えました");
            return true;
        case SEIJI_MES_TUITOU:
            if (!Daimyouk_Id_Valid(row))
                return false;
            Kousin_Mes_Format("幕府が%s家に追討令を出しました", Kousin_Mes_Namae(NAMAE_DAIMYOUK, row).text);
            return true;
        case SEIJI_MES_BUSYO:
            if (!Busho_Id_Valid(row))
                return false;
            Kousin_Mes_Format("%sが名を改め、%sと名乗りました", before,
                              Kousin_Mes_Namae(NAMAE_BUSHO, row).text);
            return true;
        case SEIJI_MES_SIRO: {
            if (!Siro_Id_Valid(row))
                return false;
            const kousin_mes_namae name = Kousin_Mes_Namae(NAMAE_SIRO, row);
            // The kind comes from Siro_Kaimei_Hantei: 0 the old castle was pulled down and a new
            // one built, 1 a new one built in its place.
            if (kind == 0)
                Kousin_Mes_Format("%s城が取り壊され、%s城が築かれました", before, name.text);
            else if (kind == 1)
                Kousin_Mes_Format("%s城の代わりに、%s城が築かれました", before, name.text);
            else
                // A row of another kind tells the change as a plain rename.
                Kousin_Mes_Format("%s城は、%s城と名前を変えました", before, name.text);
            return true;
        }
        case SEIJI_MES_MUHON:
        case SEIJI_MES_MUHON_KEKKA:
            // The rebellion types are formatted by Muhon_Mes_Make: 0 for the rebellion, 1 for its
            // outcome.
            return Muhon_Mes_Make(type == SEIJI_MES_MUHON ? 0 : 1, kind, house, row);
        case SEIJI_MES_GENGOU:
            // The row is an era index and must fall within the era name table.
            if (row < 0 || row >= NENGOU_MAX)
                return false;
            Kousin_Mes_Format("元号が%sに変わりました", nengou_name_table[row]);
            return true;
        default:
            return false;
    }
}

uint8_t Seiji_Mes_Disp(uint8_t type, uint8_t kind, uint8_t first, int16_t row, int8_t house,
                       const char* old) {
    if (!Seiji_Mes_Make(type, kind, row, house, old))
        return Kousin_Mes_Fusei();
    // The shared record's timer paces the message.
    return Kousin_Mes_Disp(J().timer, first, Kousin_Mes_Jikan());
}

// ---- Sub-step 0: the era ----

uint8_t Seiji_Gengou_Step() {
    kousin_jiken_rec& j = J();
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // At most one event, the new era index, when Koyomi_Gengou_Hantei finds a change.
        if (Koyomi_Gengou_Hantei())
            Kousin_Jiken_Tuika(j, sys.nengou);
    }
    kousin_show s;
    s.picture = kPictureSeiji;
    s.message = [](int index, uint8_t, uint8_t first) {
        return Seiji_Mes_Disp(SEIJI_MES_GENGOU, 0, first, J().list[index], 0, nullptr);
    };
    return Kousin_Jiken_Show(j, s);
}

// ---- Sub-steps 1 and 2: renames ----

uint8_t Seiji_BusyoKaimei_Step() {
    kousin_jiken_rec& j = J();
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // Rename records are tidied first, then each general's rename is tested.
        Busyo_Kaimei_Seiri();
        char old[KAIMEI_NAME_LEN];
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            if (!Busyo_Kaimei_Hantei(g, old))
                continue;
            // The old name is filled at the current count before the event is added, and read back
            // by list index in the message.
            std::memcpy(kaimei_old[Kaimei_Entry(j.count)], old, KAIMEI_NAME_LEN);
            Kousin_Jiken_Tuika(j, g);
        }
    }
    kousin_show s;
    s.picture = kPictureSeiji;
    s.province = [](int index) -> int {
        const int16_t g = J().list[index];
        // The province of the castle where the general now is; -1 for an invalid general.
        return Busho_Id_Valid(g) ? Siro_Kuni_Get(Busyo_Genzaiti_Get(g)) : -1;
    };
    s.message = [](int index, uint8_t, uint8_t first) {
        return Seiji_Mes_Disp(SEIJI_MES_BUSYO, 0, first, J().list[index], 0, kaimei_old[Kaimei_Entry(index)]);
    };
    return Kousin_Jiken_Show(j, s);
}

uint8_t Seiji_SiroKaimei_Step() {
    kousin_jiken_rec& j = J();
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        char old[KAIMEI_NAME_LEN];
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            uint8_t kind = 0;
            if (!Siro_Kaimei_Hantei(c, old, &kind))
                continue;
            const int e = Kaimei_Entry(j.count);
            std::memcpy(kaimei_old[e], old, KAIMEI_NAME_LEN);
            // The kind is kept beside the old name for the message's wording.
            kaimei_kind[e] = kind;
            Kousin_Jiken_Tuika(j, c);
        }
    }
    kousin_show s;
    s.picture = kPictureSeiji;
    s.province = [](int index) -> int {
        const int16_t c = J().list[index];
        return Siro_Id_Valid(c) ? siro_table[c].province : -1;
    };
    s.message = [](int index, uint8_t, uint8_t first) {
        const int e = Kaimei_Entry(index);
        return Seiji_Mes_Disp(SEIJI_MES_SIRO, kaimei_kind[e], first, J().list[index], 0, kaimei_old[e]);
    };
    return Kousin_Jiken_Show(j, s);
}

// ---- Sub-step 6: firearms ----

uint8_t Seiji_Teppou_Step() {
    kousin_jiken_rec& j = J();
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        int8_t province = KUNI_NONE;
        // At most one firearms event, whose list value is the province of arrival, returned as its
        // province below.
        if (Teppou_Denrai_Hantei(&province))
            Kousin_Jiken_Tuika(j, province);
    }
    kousin_show s;
    s.picture = kPictureTeppou;
    s.province = [](int index) -> int { return J().list[index]; };
    s.message = [](int, uint8_t, uint8_t first) {
        // Row 0 and house 0 only pass the -1 checks; the message itself uses neither.
        return Seiji_Mes_Disp(SEIJI_MES_TEPPOU, 0, first, 0, 0, nullptr);
    };
    return Kousin_Jiken_Show(j, s);
}

uint8_t Kousin_Seiji_Main() {
    static constexpr kousin_sub_step kSteps[] = {
        Seiji_Gengou_Step,       Seiji_BusyoKaimei_Step, Seiji_SiroKaimei_Step,
        Seiji_SyougunYougo_Step, Seiji_SyougunIten_Step, Seiji_SyougunKyohi_Step,
        Seiji_Teppou_Step,       Seiji_Muhon_Step,       Seiji_Tuitou_Step,
    };
    kousin_jiken_rec& j = J();
    const uint8_t done = Kousin_Jiken_Main(j, kSteps);
    // Result 1 clears the event province.
    if (j.result == 1)
        map_gamen.event_province = kNone8;
    if (kousin_sinkou.game_over != 1)
        return done;
    // The player chose to end the game after a lost rebellion: the step stops and starts over.
    sys_joutai.sub_state = SUB_EVENT_GAZOU_OWARI;
    // Highlights and the event province are cleared, and sub-step 0 with result 1 starts the step
    // over.
    map_gamen.highlight_count = 0;
    map_gamen.event_province = kNone8;
    j.sub_step = 0;
    j.result = 1;
    return 0;
}
