/*
 * Builds the two sides' unit arrays for a siege and readies them for the first turn.
 * Koujousen_Syubigun_Hensei gathers the generals at or tied to the battle castle, turns the first
 * of them into units, and fills kassen_sankasya ordered by withdrawal class.
 * Koujousen_Butai_Seiretsu compacts or restores a side by a kind code. Koujousen_Syubihei_Hensei
 * folds the temporary units back, sets each unit's combat cap, appends the garrison unit to the
 * defenders and clears per-turn fields. All of them rewrite kassen.side[].butai and
 * kassen.butai_kazu in place, so unit indexes taken before a call may not hold after it.
 */
#include "siege_rules/koujousen_syubi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/koujousen.h"
#include "core/kuni.h"
#include "core/namae_field.h"
#include "data/kakuritu.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_gawa.h"
#include "kassen_rules/kassen_heisuu.h"
#include "kassen_rules/koujousen_gawa.h"

namespace {

constexpr int kButaiHenseiMax = 12;  // general units a side forms; the garrison unit makes 13
constexpr int kTaikyakuBunruiMax = 24;
constexpr uint16_t kSaiteiHeisuu = 10;

bool Genneki(const busho& b) {
    // A general is active when he is present, alive and has appeared.
    return b.absent != 1 && b.dead != 1 && b.appeared == 1;
}

void Butai_Sinki(int side, int unit, int16_t g) {
    kassen_butai& u = kassen.side[side].butai[unit];
    // The unit is reset first, so nothing from a previous occupant of the slot survives.
    u = kassen_butai{};
    u.busyo = g;
    // The defenders stand at the battle castle.
    u.mokuteki_siro = u.moto_siro = kassen.kassen_siro;
    Kassen_Butai_Heisuu_Keisan(side, unit);
    // Starting troops of 10 or fewer are set to 10.
    if (u.heisuu_kaisi < 11) {
        u.heisuu_kaisi = kSaiteiHeisuu;
        u.heisuu = kSaiteiHeisuu;
    } else {
        u.heisuu = u.heisuu_kaisi;
    }
    const int a0 = Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, g);
    const int a3 = Busyo_Nouryoku_Keisan(NOURYOKU_TOUSOTU, g);
    const int a2 = Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g);
    // For siki 60, abilities 80, 70 and 60, and rank 5, the quality is 30 + (80 + 140 + 60 + 10) /
    // 20 = 44.
    u.hinsitu = static_cast<uint8_t>(u.siki / 2 + (a0 + 2 * a3 + a2 + 2 * busho_table[g].rank) / 20);
    u.sentou_heisuu = u.heisuu_kaisi;
    u.sentou_jougen = u.sentou_heisuu;
}

// Keeps the side's units that pass, in order.
template <typename Keep>
void Side_Nokosu(int side, Keep keep) {
    // A stable compaction: kept units keep their order and the count is rewritten.
    const int n = Kassen_ButaiKazu_Get(side);
    kassen_butai* u = kassen.side[side].butai;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (keep(u[i]))
            u[k++] = u[i];
    }
    kassen.butai_kazu[side] = static_cast<uint8_t>(k);
}

void Haisou_Modosu(int side) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        kassen_butai& b = kassen.side[side].butai[i];
        // Routed units that were not wiped out return; any with fewer than 11 troops come back
        // with 10.
        if (b.haisou == 1 && b.zenmetu != 1) {
            b.haisou = 0;
            if (b.heisuu < 11)
                b.heisuu = b.sentou_jougen = b.sentou_heisuu = kSaiteiHeisuu;
        }
    }
}

void Syubihei_Mei_Set(int16_t castle) {
    // The buffer is one byte longer so that snprintf's terminator fits; only the field's size is
    // copied, so a full-length name leaves the field unterminated.
    char mei[sizeof kassen.syubihei_mei + 1] = {};
    if (kassen.tukejiro_sen == 1) {
        std::snprintf(mei, sizeof mei, "%s", "付城守備兵");
    } else {
        char name[SIRO_NAME_LEN + 1] = {};
        // An invalid castle gives an empty name before the suffix.
        if (Siro_Id_Valid(castle))
            Namae_Field_Copy(name, siro_table[castle].name, SIRO_NAME_LEN);
        std::snprintf(mei, sizeof mei, "%s城守備兵", name);
    }
    std::memcpy(kassen.syubihei_mei, mei, sizeof kassen.syubihei_mei);
}

}  // namespace

void Tousyu_Zaijou_Clear() {
    for (daimyouk& d : daimyouk_table) {
        // The serving castle of every non-extinct house's valid head is set to -1.
        if (d.extinct != 1 && Busho_Id_Valid(d.head))
            busho_table[d.head].serving_castle = -1;
    }
}

void Koujousen_Syubigun_Hensei(uint8_t mode) {
    // Modes 0 and 2 fill side 1, and modes 1 and 3 fill side 0; modes 2 and 3 also take ill
    // generals.
    const int side = mode == 0 || mode == 2 ? 1 : 0;
    const bool byouki = mode >= 2;
    const int16_t castle = kassen.kassen_siro;
    Tousyu_Zaijou_Clear();
    int16_t list[BUSHO_MAX] = {};
    int n = 0;
    auto collected = [&](int16_t g) { return std::find(list, list + n, g) != list + n; };
    auto collect = [&](int16_t g) {
        list[n++] = g;
        busho_table[g].engaged = 1;
    };
    // Those who stand at the castle first, then those stationed elsewhere who live or serve there:
    // one walk finds both, the second kept aside until the first are all listed.
    int16_t stationed[BUSHO_MAX];
    int n_stationed = 0;
    // Because of the else branch, a general at the castle is never also kept as stationed.
    // Stationed generals skip the illness check.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (Genneki(b) && (byouki || b.illness == 0) && Busyo_Siro_Get(g) == castle)
            collect(g);
        else if (b.stationed == 1 && Genneki(b) && (b.residence == castle || b.serving_castle == castle))
            stationed[n_stationed++] = g;
    }
    // Only the first group, the generals standing at the castle, is turned into units below;
    // stationed generals and the lord added later join only the participant list.
    const int first = n;
    for (int i = 0; i < n_stationed; ++i)
        collect(stationed[i]);
    if (Siro_Id_Valid(castle)) {
        const int16_t lord = siro_table[castle].lord;
        if (Busho_Id_Valid(lord) && Genneki(busho_table[lord]) && !collected(lord))
            collect(lord);
    }

    const int16_t lord = Siro_Id_Valid(castle) ? siro_table[castle].lord : int16_t{-1};
    for (int i = 0; i < first; ++i) {
        const int16_t g = list[i];
        // Generals attached to another general or already leading a unit on this side are skipped.
        if (busho_table[g].attached_to != -1 || Koujousen_ButaiBusyo_Check(side, g))
            continue;
        const int count = Kassen_ButaiKazu_Get(side);
        // A side holds up to 12 units. When side 0 is full, its lord overwrites the last unit.
        if (count < kButaiHenseiMax) {
            kassen.butai_kazu[side] = static_cast<uint8_t>(count + 1);
            Butai_Sinki(side, count, g);
        } else if (side == 0 && g == lord && count > 0) {
            Butai_Sinki(side, count - 1, g);
        }
    }

    Kassen_Sankasya_Clear();
    // The participant list is capped at kSankasyaMax.
    const int m = std::min(n, kSankasyaMax);
    uint8_t bunrui[kSankasyaMax];
    for (int i = 0; i < m; ++i)
        bunrui[i] = Busyo_TaikyakuBunrui_Get(list[i]);
    int16_t& kazu = kassen_sankasya.sankasya_kazu;
    auto append = [&](int i) {
        kassen_sankasya.sankasya_busyo[kazu] = list[i];
        kassen_sankasya.sankasya_bunrui[kazu] = bunrui[i];
        kassen_sankasya.sankasya_butai[kazu] = Koujousen_ButaiBusyo_Check(side, list[i]) ? 1 : 0;
        ++kazu;
    };
    // Classes 1 to 24 are taken in turn, then any out-of-range class in list order. For classes 3,
    // 1 and 30, the order becomes 1, 3, 30.
    for (int c = 1; c <= kTaikyakuBunruiMax; ++c) {
        for (int i = 0; i < m; ++i) {
            if (bunrui[i] == c)
                append(i);
        }
    }
    for (int i = 0; i < m; ++i) {
        if (bunrui[i] < 1 || bunrui[i] > kTaikyakuBunruiMax)
            append(i);
    }
}

void Koujousen_Butai_Seiretsu(uint8_t kind) {
    // The kind's parity picks the side for kinds 2 to 5.
    const int side = kind % 2;
    switch (kind) {
        case 0:
            // Side 0 is first cut to 12 units before compaction.
            if (Kassen_ButaiKazu_Get(0) > kButaiHenseiMax)
                kassen.butai_kazu[0] = kButaiHenseiMax;
            Side_Nokosu(0, Kassen_Butai_Kadou);
            break;
        case 1:
            Side_Nokosu(1, Kassen_Butai_Kadou);
            break;
        case 2:
        case 3:
            Haisou_Modosu(side);
            break;
        case 4:
        case 5:
            // Kinds 4 and 5 also drop units whose troops are exactly 10.
            Side_Nokosu(side, [](const kassen_butai& b) {
                return Kassen_Butai_Kadou(b) && b.heisuu != kSaiteiHeisuu;
            });
            break;
        default:
            break;
    }
}

void Koujousen_Butai_SeiretsuAll() {
    Koujousen_Butai_Seiretsu(4);
    Koujousen_Butai_Seiretsu(5);
}

void Koujousen_Syubihei_Hensei() {
    for (int side = 0; side < 2; ++side) {
        // A temporary unit's troops are added back into its return unit when that unit exists and
        // differs, saturating at 65535; then the temporary unit is deleted and its index set to
        // -1.
        const int r = kassen.rinji_butai[side];
        const int modori = kassen.rinji_modori[side];
        kassen_butai* rinji = Kassen_Butai_Get(side, r);
        if (rinji == nullptr)
            continue;
        if (kassen_butai* moto = Kassen_Butai_Get(side, modori); moto != nullptr && modori != r) {
            moto->heisuu_kaisi =
                static_cast<uint16_t>(std::min(moto->heisuu_kaisi + rinji->heisuu_kaisi, 65535));
            moto->heisuu = static_cast<uint16_t>(std::min(moto->heisuu + rinji->heisuu, 65535));
        }
        Kassen_Butai_Sakujo(side, r);
        kassen.rinji_butai[side] = -1;
    }

    const uint8_t s = kassen.sikou_kougeki;
    const int bougyo = Koujousen_BougyoGawa(s);
    // For s 0, side 0 is compacted and side 1's routed units are restored; for s 1, it is the
    // reverse.
    if (s == 0) {
        Koujousen_Butai_Seiretsu(0);
        Koujousen_Butai_Seiretsu(3);
    } else {
        Koujousen_Butai_Seiretsu(2);
        Koujousen_Butai_Seiretsu(1);
    }
    // Every defending unit is no longer marked routed, even a wiped-out one.
    for (int i = 0; i < Kassen_ButaiKazu_Get(bougyo); ++i)
        kassen.side[bougyo].butai[i].haisou = 0;

    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
            kassen_butai& b = kassen.side[side].butai[i];
            if (!Busho_Id_Valid(b.busyo) || !Kassen_Butai_Kadou(b))
                continue;
            const uint8_t code = Busyo_Syozoku_Get(0, b.busyo);
            // The cap is (command + bonus) * 10, with a bonus of 100 for SYOZOKU_KYOJOU, 50 for
            // SYOZOKU_SONOTA and 150 otherwise; command 70 with bonus 150 gives 2200. A unit with
            // fewer troops than the cap has its cap lowered to its combat troops; otherwise its
            // combat troops are raised to the cap.
            const int bonus = code == SYOZOKU_KYOJOU ? 100 : code == SYOZOKU_SONOTA ? 50 : 150;
            b.sentou_jougen =
                static_cast<uint16_t>((Busyo_Nouryoku_Keisan(NOURYOKU_TOUSOTU, b.busyo) + bonus) * 10);
            if (b.heisuu < b.sentou_jougen)
                b.sentou_jougen = b.sentou_heisuu;
            else
                b.sentou_heisuu = b.sentou_jougen;
        }
    }

    const int n = Kassen_ButaiKazu_Get(bougyo);
    // The garrison unit is appended only when a slot is free. With no defenders, it takes its
    // target castle from the attacker's first unit and becomes the side's commander.
    if (n < kKassenButaiCount) {
        kassen_butai* units = kassen.side[bougyo].butai;
        if (n == 0) {
            const int16_t c = kassen.side[Koujousen_KougekiGawa(s)].butai[0].mokuteki_siro;
            units[0].moto_siro = units[0].mokuteki_siro = c;
            kassen.soudaisyou[bougyo] = kKassenSyubihei;
        }
        const int16_t jin = Koujousen_JinSiro_Get(bougyo);
        Syubihei_Mei_Set(jin);
        // The garrison's three abilities are drawn in the ranges 30 to 60, 20 to 40 and 10 to 20.
        kassen.syubihei_nouryoku[0] = static_cast<uint8_t>(30 + Ransuu(31));
        kassen.syubihei_nouryoku[1] = static_cast<uint8_t>(20 + Ransuu(21));
        kassen.syubihei_nouryoku[2] = static_cast<uint8_t>(10 + Ransuu(11));
        const int16_t moto = units[0].moto_siro;
        uint16_t heisuu = kSaiteiHeisuu;
        // Troops are 100 per level of that castle, or per fort level in a fort battle, so level 3
        // gives 300. They stay 10 when units[0]'s castle has level 0 or the castle id is -1.
        if (Siro_Id_Valid(moto) && siro_table[moto].level != 0 && jin != -1) {
            const siro& c = siro_table[jin];
            heisuu = static_cast<uint16_t>((kassen.tukejiro_sen == 1 ? c.siege_fort_level : c.level) * 100);
        }
        kassen_butai& g = units[n];
        g = kassen_butai{};
        g.busyo = kKassenSyubihei;
        g.heisuu_kaisi = g.heisuu = g.sentou_jougen = g.sentou_heisuu = g.mitumori = heisuu;
        const int kuni = jin == -1 ? -1 : siro_table[jin].province;
        const int base = Kuni_Id_Valid(kuni) ? kuni_table[kuni].recruit_quality : 0;
        // For recruit quality 40 and ability 50, siki is 40 + 10 = 50, capped at
        // kSyubiheiSikiJougen.
        g.siki =
            static_cast<uint8_t>(std::min(base + kassen.syubihei_nouryoku[0] / 5, int{kSyubiheiSikiJougen}));
        g.mokuteki_siro = g.moto_siro = jin;
        kassen.butai_kazu[bougyo] = static_cast<uint8_t>(n + 1);
    }

    // The per-turn fields are reset only for units that Kassen_Butai_Kadou accepts.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
            kassen_butai& b = kassen.side[side].butai[i];
            if (!Kassen_Butai_Kadou(b))
                continue;
            b.turn_joutai = b.hirou = 0;
            b.tired_flag = 0;
            b.boost = 0;
            b.hit_flag = 0;
            b.rapid_advance = 0;
            b.field_turns = 0;
        }
    }
}
