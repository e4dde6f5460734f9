// The battles fought without their screen: the field battle and the siege run to their end within
// one frame through the battle engines' own steps, the computer deciding for both sides, then a
// wait of two seconds before the battle phase goes on.
#include "battle_ai/jidou_kassen.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "battle_ai/battle_ai_calls.h"
#include "battle_ai/kassen_jinei.h"
#include "battle_ai/koujousen_sikou.h"
#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou2.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kaisen.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_senjou.h"
#include "battle_rules/yasen_tenkou.h"
#include "core/ayumi_joutai.h"
#include "core/debug_hook.h"
#include "core/gun_slot.h"
#include "core/jidou_kassen_joutai.h"
#include "core/kassen.h"
#include "core/kassen_youkyuu.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_atosyori.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"
#include "kassen_rules/kassen_syuuryou.h"
#include "kassen_rules/koujousen_gawa.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_senryou.h"
#include "siege_rules/koujousen_step.h"
#include "siege_rules/koujousen_syouri.h"
#include "siege_rules/koujousen_syubi.h"
#include "siege_rules/koujousen_taikyaku.h"
#include "siege_rules/koujousen_turn.h"

namespace {

constexpr int kJidouWaitMs = 2000;
constexpr uint8_t kWaitNasi = 255;
// The number of rows of the participants' marks cleared before an opened castle's retreat.
constexpr int kSankaMarks = 256;
// The sub-state a finished siege is left in.
constexpr int8_t kKoujouOwari = 4;
// The kinds of the battle history's records.
constexpr int kKirokuYasenKaisi = 0;
constexpr int kKirokuYasenOwari = 1;
constexpr int kKirokuKoujouKaisi = 2;
constexpr int kKirokuKoujouOwari = 3;

// The battle's own army slot or sortie entry: the sortie entry at the cursor for the sortie list,
// the attacking house's army slot at the cursor for the army slots; null (and the debug hook is
// told) for an index off its table.
gun_slot* Kassen_Entry() {
    const int cursor = sys_joutai.slot_cursor;
    if (sys_joutai.battle_source != BATTLE_SOURCE_GUNSLOT) {
        if (cursor >= 0 && cursor < kSyutujinCount)
            return &syutujin_table[cursor].attack;
        Debug_Trace_Out("Kassen_Entry", cursor, sys_joutai.battle_source);
        return nullptr;
    }
    const int house = static_cast<int8_t>(kassen.kougeki_ke);
    if (house >= 0 && house < kGunSlotHouseCount && cursor >= 0 && cursor < kGunSlotCount)
        return &gun_slot_table[house].slot[cursor];
    Debug_Trace_Out("Kassen_Entry", house, cursor);
    return nullptr;
}

// Frees the battle's own entry once: a freed entry is left as it is.
void Kassen_Entry_Kaihou() {
    gun_slot* e = Kassen_Entry();
    if (e != nullptr && e->state != kGunSlotEmpty)
        e->state = kGunSlotEmpty;
}

int Kiroku(int kind) {
    return battle_ai_calls.ayumi_kassen_kiroku(kind);
}

// ---- The field battle ----

// The field's columns turned end for end (column c to 12 - c, the units and the cells of columns 2
// to 10), so that the army standing in side 1 faces up the columns.
void Retu_Hanten() {
    for (int side = 0; side < kKassenSideCount; ++side) {
        for (kassen_butai& b : kassen.side[side].butai) {
            if (b.map_y <= 12)
                b.map_y = static_cast<uint8_t>(12 - b.map_y);
        }
    }
    for (int c = 2; c < 6; ++c) {
        for (int row = 0; row < 9; ++row) {
            uint8_t* a = Kassen_Masu_Ptr(c, row);
            uint8_t* b = Kassen_Masu_Ptr(12 - c, row);
            if (a != nullptr && b != nullptr)
                std::swap(*a, *b);
        }
    }
}

// The run's orientation of the record. Both armies are run by the computer while they stand in
// side 1, which advances up the columns: while the army that stands in side 0 acts, the sides are
// exchanged; and an army seated on the high columns has the field turned end for end while it
// stands in side 1, so that it advances towards its enemy rather than off its own end of the
// field (where side 1 would count as breaking through).
struct yasen_run {
    bool koukan = false;  // the sides exchanged
    bool hanten = false;  // the columns turned end for end
    bool haichi_zumi = false;
    void Koukan() {
        Kassen_Jinei_Koukan();
        Koukan_Sita();
    }
    // An exchange has been made (here or by the order phase's hand-over).
    void Koukan_Sita() {
        koukan = !koukan;
        if (haichi_zumi) {
            Retu_Hanten();
            hanten = !hanten;
        }
    }
    // After the deployment: the army in side 1 on the high columns (first mover 0) has the field
    // turned for it.
    void Haichi_Owari(uint8_t sente) {
        haichi_zumi = true;
        if (sente == 0) {
            Retu_Hanten();
            hanten = true;
        }
    }
    // The record back in its own orientation; a result judged while the sides were exchanged
    // names the other side.
    void Modosu() {
        if (koukan) {
            Kassen_Jinei_Koukan();
            koukan = false;
            if (kassen.yasen_kekka == YASEN_KEKKA_SIDE0)
                kassen.yasen_kekka = YASEN_KEKKA_SIDE1;
            else if (kassen.yasen_kekka == YASEN_KEKKA_SIDE1)
                kassen.yasen_kekka = YASEN_KEKKA_SIDE0;
        }
        if (hanten) {
            Retu_Hanten();
            hanten = false;
        }
    }
};

void Yasen_Haichi_Daiichi() {
    Yasen_Sikou_Haichi(0);
    Yasen_Sikou_Haichi(1);
    Yasen_Sikou_Haichi(3);
}

void Yasen_Haichi_Daini() {
    Yasen_Sikou_Taisei_Kettei2();
    Yasen_Sikou_Jinkei_Haichi2();
    Yasen_Sikou_Fukuhei_Haichi2();
}

// One step of the field battle's machine; false once the battle has come to its close (33).
bool Yasen_Jidou_Step(yasen_run& run) {
    int8_t& sub = sys_joutai.sub_state;
    switch (sub) {
        case kYasenSubHensei:
            Kassen_JidouButai_Hensei(static_cast<uint8_t>(sys_joutai.slot_cursor));
            Kiroku(kKirokuYasenKaisi);
            Yasen_Senjou_Kettei();
            Yasen_Kaisen();
            sub = kYasenSubKaisenMes;
            return true;
        case kYasenSubKaisenMes: {
            const uint8_t sente = kassen.sente;
            if (sente == 1) {
                Yasen_Haichi_Daiichi();
                run.Koukan();
                Yasen_Haichi_Daini();
                run.Koukan();
            } else {
                Yasen_Haichi_Daini();
                run.Koukan();
                Yasen_Haichi_Daiichi();
                run.Koukan();
            }
            run.Haichi_Owari(sente);
            sub = kYasenSubTurnKaisi;
            return true;
        }
        case kYasenSubTurnKaisi:
            Yasen_Turn_Kasan();
            sub = kYasenSubTenkou;
            return true;
        case kYasenSubTenkou:
            // A storm ends the battle (the judgement sends the machine to the report).
            if (Yasen_JidouTenkou_Kettei() == 1)
                sub = kYasenSubKaihuku;
            return true;
        case kYasenSubKaihuku:
            Yasen_Butai_Kaihuku();
            sub = kYasenSubSente;
            return true;
        case kYasenSubSente:
            Yasen_Sente_Kettei();
            // Side 0 gives its orders first: its army acts while it stands in side 1.
            if (kassen.sente == 1) {
                sub = kYasenSubPlayer;
                sys_joutai.battle_step = kYasenSubPlayer;
                sys_joutai.meirei_bangou = kSikouStepTaisei;
                run.Koukan();
            } else {
                sub = kYasenSubCpu;
                sys_joutai.battle_step = kYasenSubCpu;
                sys_joutai.meirei_bangou = kSikouStepTaisei;
            }
            return true;
        case kYasenSubPlayer:
        case kYasenSubCpu: {
            const int8_t before = sub;
            Yasen_Sikou_Turn_Jidou();
            // A finished phase is handed over and the sides exchanged.
            if (sub != before && (sub == kYasenSubPlayer || sub == kYasenSubCpu || sub == kYasenSubTurnOwari))
                run.Koukan_Sita();
            return true;
        }
        case kYasenSubTurnOwari:
            Yasen_Nitibotu_Check();
            return true;
        case kYasenSubJikkou:
            // The acting army always stands in side 1.
            battle_ai_calls.yasen_turn_jikkou(static_cast<int8_t>(kassen.koudou_butai),
                                              static_cast<int8_t>(kassen.taisyou_butai), 1);
            return true;
        case kYasenSubHoukoku:
            Yasen_Jidou_Fukki();
            return true;
        case kYasenSubSyuuryou:
            return false;
        default:
            // A sub-state the unwatched battle never enters: the battle breaks off undecided.
            Debug_Trace_Out("Yasen_Jidou_Step", sub, 0);
            kassen.yasen_kekka = YASEN_KEKKA_HIKIWAKE;
            sub = kYasenSubSyuuryou;
            return false;
    }
}

// ---- The siege ----

void Koujou_Marks_Clear() {
    std::memset(siji_sagyou.gyou_sentaku, 0, std::min<size_t>(kSankaMarks, sizeof siji_sagyou.gyou_sentaku));
}

}  // namespace

int Yasen_Jidou_Sinkou() {
    yasen_run run;
    int steps = 0;
    while (Yasen_Jidou_Step(run)) {
        if (++steps >= kYasenJidouStepMax) {
            Debug_Trace_Out("Yasen_Jidou_Sinkou", sys_joutai.sub_state, steps);
            kassen.yasen_kekka = YASEN_KEKKA_HIKIWAKE;
            sys_joutai.sub_state = kYasenSubSyuuryou;
            break;
        }
    }
    run.Modosu();
    if (kassen.gozume_sen == 1) {
        sys_joutai.sub_state = kYasenSubKirikae;
        kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        return 0;
    }
    Kiroku(kKirokuYasenOwari);
    if (kassen.yasen_kekka == YASEN_KEKKA_SIDE0) {
        // The force that marched won: its entry stays in use for the siege that follows.
        sys_joutai.sub_state = kYasenSubKirikae;
        kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        return 0;
    }
    Kassen_Atosyori_Run();
    if (kassen.kassen_kigen == KASSEN_KIGEN_EVENT)
        return 1;
    Kassen_Entry_Kaihou();
    return 0;
}

void Koujousen_Jidou_Kaisi() {
    const kassen_butai* first = Kassen_Butai_Get(0, 0);
    if (first == nullptr || first->heisuu_kaisi == 0) {
        Kassen_JidouButai_Hensei(static_cast<uint8_t>(sys_joutai.slot_cursor));
        Kiroku(kKirokuKoujouKaisi);
    }
    const uint8_t s = kassen.sikou_kougeki == 1 ? 1 : 0;
    if (kassen.tukejiro_sen != 1)
        Koujousen_Syubigun_Hensei(s);
    Koujousen_Butai_SeiretsuAll();
    Koujousen_Syubihei_Hensei();
    Koujousen_TurnSuu_Kettei();
    kassen.tenkou_ransuu = 0;
    sys_joutai.sub_state = s == 1 && kassen.tukejiro_sen != 1 ? SUB_KOUJOUSEN_MAE : SUB_KOUJOUSEN_TURN;
    Koujousen_Syubigun_Hensei(0);
}

namespace {

// The end work; `motikotae` ends the siege with the castle not taken whatever its state.
void Koujou_Syuuryou(bool motikotae) {
    const uint8_t s = kassen.sikou_kougeki == 1 ? 1 : 0;
    const bool fort = kassen.tukejiro_sen == 1;
    Koujousen_Syubigun_Hensei(3);
    int8_t step = sys_joutai.meirei_bangou;
    if (kassen.kassen_kigen == KASSEN_KIGEN_IKKI && step == KOUJOU_STEP_KAIJOU)
        step = KOUJOU_STEP_RAKUJOU;
    bool otita = true;
    if (motikotae)
        step = KOUJOU_STEP_MOTIKOTAE;
    if (!motikotae && kassen.kassen_kigen != KASSEN_KIGEN_IKKI && kassen.turn <= 1 &&
        sys_joutai.sub_state == SUB_KOUJOUSEN_KOUSAN &&
        (Kassen_BougyoKe_Get() != -1 || kassen.bougyo_group != -1)) {
        // The defenders gave in on the first turn: the house becomes the winner's vassal, or the
        // group submits.
        if (Kassen_BougyoKe_Get() != -1)
            Kassen_DaimyoukJuuzoku_Exec(s);
        else
            Kassen_BushogKouhuku_Exec(s);
    } else {
        if (!motikotae && kassen.kassen_kigen != KASSEN_KIGEN_IKKI && kassen.turn <= 1)
            step = KOUJOU_STEP_KAIJOU;
        const bool otiru = step == KOUJOU_STEP_KAIJOU || step == KOUJOU_STEP_RAKUJOU;
        if (otiru && fort) {
            // A fight at a siege fort: the fort falls, whichever way.
            Kassen_Busyo_Unmei();
            Kassen_Atosyori_Run();
            Kassen_Siro_Senryou(s);
        } else if (step == KOUJOU_STEP_KAIJOU) {
            Kassen_Busyo_Unmei();
            Koujou_Marks_Clear();
            Koujousen_Taikyaku_Run(s);
            Koujousen_KousanList_Make();
            Koujousen_Kousan_Kanou_Set();
            Koujousen_Taikyaku_Ryougun(s);
            Kassen_Siro_Senryou(s);
            Kassen_Kasei_Check(0);
            Kassen_Atosyori_Run();
        } else if (step == KOUJOU_STEP_RAKUJOU) {
            Koujousen_Haiboku_Syori(s);
            Kassen_Siro_Senryou(s);
            Kassen_Kasei_Check(0);
            Kassen_Atosyori_Run();
        } else {
            otita = false;
            Kassen_Syuuryou(s);
            Kassen_Atosyori_Run();
            sys_joutai.meirei_bangou = KOUJOU_STEP_NASI;
            if (sys_joutai.battle_source != BATTLE_SOURCE_GUNSLOT || Kassen_KougekiKe_Get() != -1)
                Kassen_Entry_Kaihou();
        }
    }
    ayumi_koujou_kekka = otita ? AYUMI_KOUJOU_OTITA : AYUMI_KOUJOU_MAMOTTA;
    Kiroku(kKirokuKoujouOwari);
}

}  // namespace

void Koujousen_Jidou_Syuuryou() {
    Koujou_Syuuryou(false);
}

int Koujousen_Jidou_Sinkou() {
    // A field battle won by the side that marched handed over in its close (34): the siege opens.
    if (sys_joutai.sub_state == kYasenSubKirikae)
        sys_joutai.sub_state = SUB_KOUJOUSEN_KAISI;
    bool owari_zumi = false;
    int steps = 0;
    for (bool tuzuku = true; tuzuku;) {
        if (++steps > kKoujouJidouStepMax) {
            // Never reached on sound data: the castle is not taken.
            Debug_Trace_Out("Koujousen_Jidou_Sinkou", sys_joutai.sub_state, steps);
            if (!owari_zumi)
                Koujou_Syuuryou(true);
            break;
        }
        switch (sys_joutai.sub_state) {
            case SUB_KOUJOUSEN_KAISI:
                Koujousen_Jidou_Kaisi();
                break;
            case SUB_KOUJOUSEN_TURN:
                Koujousen_Turn_Next();
                break;
            case SUB_KOUJOUSEN_SENTAKU:
                Kassen_Jinei_Koukan();
                kassen.sikou_kougeki = 1;
                Koujousen_SikouKoudou_Run();
                kassen.sikou_kougeki = 0;
                Kassen_Jinei_Koukan();
                break;
            case SUB_KOUJOUSEN_TUGI:
                Koujousen_TugiStep_Kettei();
                break;
            case SUB_KOUJOUSEN_YASEN_GO:
                Koujousen_Syuuryou_Set();
                break;
            case SUB_KOUJOUSEN_MAE:
                Koujousen_Kaisi_Kettei();
                break;
            case SUB_KOUJOUSEN_KYOUSYUU:
                Koujousen_Kyousyuu_Kettei();
                break;
            case SUB_KOUJOUSEN_SAISYUU:
                sys_joutai.sub_state = SUB_KOUJOUSEN_SENTAKU;
                break;
            case SUB_KOUJOUSEN_KEKKA:
                Koujousen_Jidou_Syuuryou();
                sys_joutai.sub_state = kKoujouOwari;
                owari_zumi = true;
                break;
            default:
                if (!owari_zumi) {
                    Koujousen_Kekka_Hantei(kassen.sikou_kougeki);
                    Koujousen_Jidou_Syuuryou();
                }
                tuzuku = false;
                break;
        }
    }
    Kassen_Entry_Kaihou();
    return 1;
}

namespace {

// The battle's frame after the fight: the wait before the battle phase goes on, asked of the
// frame that runs the battle (the first frame of the wait starts it).
void Matu(jidou_kassen_handler& h) {
    Kassen_Matu_Youkyuu(h.wait == 1, kJidouWaitMs);
    h.wait = 0;
}

// The wait over: the handler idle again and the battle phase resumed at its list.
void Owari(jidou_kassen_handler& h, int (*sinkou)()) {
    h.wait = kWaitNasi;
    if (h.kettei == 0)
        sinkou();
    h.kettei = 0;
    h.kekka = 0;
    kassen.gamen_nasi = 0;
    kassen.sentou_tyuu = 0;
    sys_joutai.game_state = sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT ? GAME_STATE_KASSEN_GUNSLOT
                                                                              : GAME_STATE_KASSEN_SYUTUJIN;
}

}  // namespace

void Yasen_Jidou_Main() {
    jidou_kassen_handler& h = jidou_kassen_joutai.yasen;
    if (h.wait == kWaitNasi) {
        h.wait = 1;
        if (h.kettei == 0) {
            h.kekka = static_cast<int16_t>(Yasen_Jidou_Sinkou());
            h.kettei = 1;
        }
        if (kassen.jidou_kassen != KASSEN_KIND_YASEN) {
            // The siege follows from the next frame.
            h.wait = kWaitNasi;
            h.kettei = 0;
            return;
        }
    }
    Matu(h);
}

void Yasen_Jidou_Owari() {
    Owari(jidou_kassen_joutai.yasen, Yasen_Jidou_Sinkou);
}

void Koujousen_Jidou_Main() {
    jidou_kassen_handler& h = jidou_kassen_joutai.koujousen;
    if (h.wait == kWaitNasi) {
        h.wait = 1;
        if (h.kettei == 0) {
            h.kekka = static_cast<int16_t>(Koujousen_Jidou_Sinkou());
            h.kettei = 1;
        }
    }
    Matu(h);
}

void Koujousen_Jidou_Owari() {
    Owari(jidou_kassen_joutai.koujousen, Koujousen_Jidou_Sinkou);
}
