// The battle history record.
#include "battle_rules/ayumi_kassen_kiroku.h"

#include <array>
#include <cstring>

#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/namae_field.h"
#include "core/siro.h"
#include "core/sys.h"

namespace {

struct side_walk {
    bool large = false;
    uint32_t soldiers = 0;
    uint32_t guns = 0;
};

// The units of a side in order: the first that started with 10,000 or more gives the soldiers
// (else the last unit does), and the guns of every unit's general are summed.
side_walk Side_Walk(int side) {
    side_walk w;
    const int count =
        kassen.butai_kazu[side] < kKassenButaiCount ? kassen.butai_kazu[side] : kKassenButaiCount;
    for (int i = 0; i < count; ++i) {
        const kassen_butai& u = kassen.side[side].butai[i];
        if (!w.large && u.heisuu_kaisi >= AYUMI_TAIGUN_HEISUU) {
            w.large = true;
            w.soldiers = u.heisuu_kaisi;
        }
        if (Busho_Id_Valid(u.busyo))
            w.guns += busho_table[u.busyo].guns;
    }
    if (!w.large && count > 0)
        w.soldiers = kassen.side[side].butai[count - 1].heisuu_kaisi;
    return w;
}

// A side's name: its house and "家", else its group and "一族", else its commander's family name
// and "勢力"; the field NUL-filled.
void Side_Name(char (&out)[AYUMI_SIDE_NAME_LEN], uint8_t house, int16_t group, int16_t commander) {
    std::memset(out, 0, sizeof out);
    const char* field = nullptr;
    size_t width = 0;
    const char* suffix = nullptr;
    if (Daimyouk_Id_Valid(house)) {
        field = daimyouk_table[house].name;
        width = DAIMYOUK_NAME_LEN;
        suffix = "家";
    } else if (Bushog_Id_Valid(group)) {
        field = bushog_table[group].name;
        width = BUSHOG_NAME_LEN;
        suffix = "一族";
    } else if (Busho_Id_Valid(commander)) {
        field = busho_table[commander].family_name;
        width = BUSHO_NAME_LEN;
        suffix = "勢力";
    } else {
        return;
    }
    const size_t n = Namae_Field_Copy(out, field, width);
    std::memcpy(out + n, suffix, std::strlen(suffix));
}

// The commander of the attacking side and of the defending one.
int16_t Commander(bool attacker) {
    const int attacking_side = kassen.sikou_kougeki == 1 ? 1 : 0;
    return kassen.soudaisyou[attacker ? attacking_side : 1 - attacking_side];
}

void Record_Fill(uint8_t kind, bool siege, const side_walk& s0, const side_walk& s1) {
    ayumi_kassen_rec& r = ayumi_kassen;
    r = ayumi_kassen_rec{};
    r.kind = kind;
    r.year = sys.year;
    r.turn = sys.turn;
    const int16_t castle = kassen.kassen_siro;
    r.castle = castle;
    r.province = Siro_Id_Valid(castle) ? siro_table[castle].province : KUNI_NONE;
    if (siege && Siro_Id_Valid(castle))
        Namae_Field_Copy(r.castle_name, siro_table[castle].name, SIRO_NAME_LEN);
    Side_Name(r.name0, kassen.kougeki_ke, kassen.kougeki_group, Commander(true));
    Side_Name(r.name1, kassen.bougyo_ke, kassen.bougyo_group, Commander(false));
    r.soldiers0 = s0.soldiers;
    r.guns0 = s0.guns;
    r.soldiers1 = s1.soldiers;
    r.guns1 = s1.guns;
}

void Record_Append() {
    std::array<uint8_t, AYUMI_KASSEN_ENTRY_BYTES> entry{};
    std::memcpy(entry.data(), &sys.year, 2);
    entry[2] = sys.turn;
    std::memcpy(entry.data() + AYUMI_KASSEN_HEADER_BYTES, &ayumi_kassen, sizeof ayumi_kassen);
    Ayumi_Kiroku_Append(AYUMI_KASSEN_FILE, entry.data(), entry.size());
}

// The result of a field battle: the side that won, 0 undecided.
uint8_t Yasen_Result() {
    switch (kassen.yasen_kekka) {
        case YASEN_KEKKA_SIDE0:
            return 1;
        case YASEN_KEKKA_SIDE1:
            return 2;
        default:
            return 0;
    }
}

// A siege of kind 3 is recorded only when it ruined the defending house: the house holds no castle
// and its head is lord of none.
bool Bougyo_Metubou() {
    const uint8_t house = kassen.bougyo_ke;
    if (!Daimyouk_Id_Valid(house))
        return false;
    const int16_t head = daimyouk_table[house].head;
    for (const siro& s : siro_table) {
        if (s.house == static_cast<int8_t>(house) || (head != BUSHO_NONE && s.lord == head))
            return false;
    }
    return true;
}

}  // namespace

int Ayumi_Kassen_Kiroku(int kind) {
    switch (kind) {
        case AYUMI_YASEN_KAISI: {
            const side_walk s0 = Side_Walk(0);
            const side_walk s1 = Side_Walk(1);
            if (s0.large && s1.large)
                Record_Fill(AYUMI_KASSEN_YASEN, false, s0, s1);
            break;
        }
        case AYUMI_YASEN_OWARI:
            if (Side_Walk(0).large && Side_Walk(1).large) {
                ayumi_kassen.result = Yasen_Result();
                Record_Append();
            }
            break;
        case AYUMI_KOUJOU_KAISI: {
            const int16_t castle = kassen.kassen_siro;
            // A great castle makes the siege large on its own; the attackers' soldiers then stay 0.
            const bool great = Siro_Id_Valid(castle) &&
                               siro_table[castle].level + siro_table[castle].kind >= AYUMI_TAIJOU_ATAI;
            side_walk s0 = Side_Walk(0);
            if (great)
                s0.soldiers = 0;
            const bool large = great || s0.large;
            Record_Fill(large ? AYUMI_KASSEN_KOUJOU : AYUMI_KASSEN_KOUJOU_METUBOU, true, s0, Side_Walk(1));
            break;
        }
        case AYUMI_KOUJOU_OWARI:
            if (ayumi_kassen.kind == AYUMI_KASSEN_KOUJOU ||
                (ayumi_kassen.kind == AYUMI_KASSEN_KOUJOU_METUBOU && Bougyo_Metubou())) {
                ayumi_kassen.result =
                    ayumi_koujou_kekka == AYUMI_KOUJOU_OTITA || ayumi_koujou_kekka == AYUMI_KOUJOU_MAMOTTA
                        ? ayumi_koujou_kekka
                        : 0;
                Record_Append();
            }
            break;
        default:
            break;
    }
    return 1;
}
