/*
 * Builds each message line of the siege into a koujou_mes (text, position, font) from the battle
 * record, the screen state and the work lists, then draws it. Each _Get starts with Start, so
 * unused fields are zeroed and an empty text draws nothing. The texts are written with Put, which
 * overwrites, and Add, which appends. The action line brackets its own drawing; the other _Draw
 * functions call no bracket. The surrender-recruit list builds its rows one at a time and draws
 * them in red or white by selection.
 */
#include "siege/koujousen_mes.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/map_gamen.h"
#include "core/namae_field.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/syuukei_busho.h"
#include "gfx/font_text.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/koujousen_gawa.h"
#include "siege_rules/koujousen_junban.h"

namespace {

// Junbi sets this mode when an abandoned castle ends at once.
constexpr uint8_t kTotugeki = 2;  // totugeki_mode of the final charge
constexpr int kTouyouRowMax = 12;
constexpr int16_t kTouyouY = 202;
// Row r of the recruit list sits at 202 + 20 r, so row 3 is drawn at y 262.
constexpr int16_t kListPitch = 20;

void Start(koujou_mes& out) {
    // Clearing the whole record leaves the text empty until a line is put. Only the stratagem's
    // siege-fort line moves the position or the font afterwards.
    out = {};
    out.x = kKoujouMesX;
    out.y = kKoujouMesY;
    out.font = kKoujouMesFont;
}

template <typename... A>
void Put(koujou_mes& out, const char* format, A... args) {
    // Replaces the text and cuts it at the buffer's end.
    std::snprintf(out.text, sizeof out.text, format, args...);
}

void Add(koujou_mes& out, const char* piece) {
    // strnlen is bounded by the buffer, so a text that already fills the buffer leaves no room and
    // nothing is appended.
    const size_t n = strnlen(out.text, sizeof out.text);
    std::snprintf(out.text + n, sizeof out.text - n, "%s", piece);
}

void Draw(const koujou_mes& m) {
    // An empty text draws nothing, in white otherwise.
    if (m.text[0] != '\0')
        Moji_Text_Out(m.text, m.x, m.y, m.font, 255, 255, 255);
}

// "%s%s" of a general (empty for the garrison marker, none or a bad id).
struct Mei {
    char text[24];
    explicit Mei(int16_t general) {
        char family[9];
        char given[9];
        Kassen_BusyoMei_Get(Kassen_Busyo_Valid(general) ? general : int16_t{-1}, family, given);
        // Family and given name are joined with no space and cut to 23 bytes.
        std::snprintf(text, sizeof text, "%s%s", family, given);
    }
};

struct SiroMei {
    char text[SIRO_NAME_LEN + 1] = {};
    explicit SiroMei(int16_t castle) {
        // The buffer starts zeroed, so an invalid castle leaves the name empty.
        if (Siro_Id_Valid(castle))
            Namae_Field_Copy(text, siro_table[castle].name, SIRO_NAME_LEN);
    }
};

bool Player_Semeru() {
    // The sikou_kougeki value 0 is the player attacking. Defending is any other value.
    return kassen.sikou_kougeki == 0;
}

// The player's own siege: the attacking house is the player's.
bool Player_Kougeki() {
    return sys_joutai.player_house != -1 && Kassen_KougekiKe_Get() == sys_joutai.player_house;
}

bool Tukejiro_Sen() {
    return kassen.tukejiro_sen == 1;
}

const siro* Kassen_Siro() {
    return Siro_Id_Valid(kassen.kassen_siro) ? &siro_table[kassen.kassen_siro] : nullptr;
}

bool Busyo_Sibou(int16_t general) {
    // An invalid id counts as not dead. For a wiped-out unit this picks the general's death line
    // over the line for his auxiliary general.
    return Busho_Id_Valid(general) && busho_table[general].dead == 1;
}

// The assault's lines when the player attacks: the acting unit's general, its fate after a bout.
void Kyousyuu_Semeru(koujou_mes& out, int8_t phase) {
    // Side 0's acting unit. With no such unit the text stays empty. The wiped-out test comes
    // before the routed one, so a unit both wiped out and routed gets the death line, and phase 0
    // always gets the plain assault line.
    const kassen_butai* b = Kassen_Butai_Get(0, siji_sagyou.kougeki_butai);
    if (b == nullptr)
        return;
    const Mei mei(b->busyo);
    if (phase != 0 && b->zenmetu == 1)
        Put(out, Busyo_Sibou(b->busyo) ? "%sが討死にいたしました" : "%sの寄騎武将が討死にいたしました",
            mei.text);
    else if (phase != 0 && b->haisou == 1)
        Put(out, "%sが敗走いたしました", mei.text);
    else
        Put(out, "%sが強襲を行いました", mei.text);
}

// The assault's lines when the player defends: the enemy's unit coming on, then how the player's
// unit met it.
void Kyousyuu_Mamoru(koujou_mes& out, int8_t phase) {
    // Phase 0 names side 1's attacking unit. Phase 1 reports side 0's defending unit. Any other
    // phase leaves the text empty.
    if (phase == 0) {
        const kassen_butai* b = Kassen_Butai_Get(1, siji_sagyou.kougeki_butai);
        if (b != nullptr)
            Put(out, "%sが強襲してまいりました", Mei(b->busyo).text);
        return;
    }
    if (phase != 1)
        return;
    const kassen_butai* b = Kassen_Butai_Get(0, siji_sagyou.bougyo_butai);
    if (b == nullptr)
        return;
    if (b->busyo == kKassenSyubihei) {
        char mei[sizeof kassen.syubihei_mei + 1];
        // The garrison has no general, so its name comes from the record's garrison field, copied
        // into a buffer one byte longer for the terminator.
        Namae_Field_Copy(mei, kassen.syubihei_mei, sizeof kassen.syubihei_mei);
        if (b->zenmetu == 1) {
            Put(out, "%sが強襲を迎え撃ち全滅いたしました", mei);
        } else if (b->haisou == 1) {
            Put(out, "%sが強襲を迎え撃ち敗走いたしました", mei);
        } else {
            Put(out, "%sが", mei);
            Add(out, "強襲を迎え撃ちました");
        }
        return;
    }
    const Mei mei(b->busyo);
    if (b->zenmetu == 1) {
        Put(out,
            Busyo_Sibou(b->busyo) ? "%sが強襲を迎え撃ち討死にいたしました"
                                  : "%sの寄騎武将が強襲を迎え撃ち討死にいたしました",
            mei.text);
    } else if (b->haisou == 1) {
        Put(out, "%sが強襲を迎え撃ち敗走いたしました", mei.text);
    } else {
        Put(out, "%sが", mei.text);
        Add(out, "強襲を迎え撃ちました");
    }
}

void Houi(koujou_mes& out, int8_t phase) {
    // Phase 0 announces the encirclement and phase 1 reports its effect. Every other phase is the
    // failure line.
    const bool semeru = Player_Semeru();
    if (phase == 0)
        Put(out, "%s", semeru ? "敵城を包囲いたします" : "寄せ手から包囲されております");
    else if (phase == 1)
        Put(out, "%s", Tukejiro_Sen() ? "付城レベルが減少しました" : "兵糧が減少したようです");
    else
        Put(out, "%s", semeru ? "包囲に失敗しました" : "包囲に失敗したようです");
}

void Keiryaku(koujou_mes& out, int8_t phase) {
    // The stratagem's results by the kind it leaves, 2 to 8.
    static constexpr const char* kSemeru[7] = {
        "計略に失敗しました",
        "御味方の計略により兵糧が減少したようです。更に、城郭が破壊されたようです",
        "御味方の計略により城郭が破壊されたようです",
        "御味方の計略により兵糧が減少したようです。更に、敵兵が逃亡しています",
        "御味方の計略により敵兵が逃亡しています",
        "御味方の計略により兵糧が大幅に減少したようです",
        "御味方の計略により兵糧が減少したようです",
    };
    static constexpr const char* kMamoru[7] = {
        "寄せ手は計略に失敗した模様です",
        "寄せ手の計略により兵糧が減少しました。更に、城郭が破壊されました",
        "寄せ手の計略により城郭が破壊されました",
        "寄せ手の計略により兵糧が減少しました。更に、兵が逃亡しております",
        "寄せ手の計略により兵が逃亡しております",
        "寄せ手の計略により兵糧が大幅に減少しました",
        "寄せ手の計略により兵糧が減少しました",
    };
    const bool semeru = Player_Semeru();
    const siro* c = Kassen_Siro();
    // True only when the battle castle has a siege fort level above 0.
    const bool tukejiro_ari = c != nullptr && c->siege_fort_level != 0;
    if (phase == 0) {
        Put(out, "%s", semeru ? "計略を行います" : "寄せ手から計略を受けました");
    } else if (phase == 1 && !Tukejiro_Sen()) {
        Put(out, "%s",
            semeru ? "御味方の計略により兵糧が減少したようです" : "寄せ手の計略により兵糧が減少したようです");
    } else if (phase == 1 && semeru) {
        Put(out, "%s",
            tukejiro_ari ? "計略を行い付城レベル減少したようです" : "計略を行い兵糧が減少したようです");
    } else if (phase == 1) {
        Put(out, "%s", tukejiro_ari ? "計略を行い付城レベルが減少したようです" : "兵糧が減少したようです");
        // This is the only case that moves the message to the siege-fort stratagem position and
        // uses the list font.
        out.x = kKoujouTukejiroKeiryakuX;
        out.y = kKoujouTukejiroKeiryakuY;
        out.font = kKoujouListFont;
    } else if (phase >= 2 && phase <= 8) {
        // Phases 2 to 8 index the tables from 0: phase 4, for example, gives index 2, the
        // castle-destroyed line. Phases above 8 leave the text empty.
        Put(out, "%s", (semeru ? kSemeru : kMamoru)[phase - 2]);
    }
}

}  // namespace

void Koujousen_KoudouMes_Get(koujou_mes& out) {
    // The action number picks the line (1 assault, 2 encirclement, 3 stratagem, 4 siege fort, 5
    // retreat), and siji_step is the phase within it. An unknown action leaves the text empty.
    Start(out);
    const int8_t phase = siji_sagyou.siji_step;
    const bool semeru = Player_Semeru();
    switch (kassen.koujousen_koudou) {
        case 1:
            // During the final charge the assault shows the charge line whatever the phase.
            if (map_gamen.totugeki_mode == kTotugeki)
                Put(out, "%s", "敵の武将達は城に火を放ち、突撃してまいりました！");
            else if (semeru)
                Kyousyuu_Semeru(out, phase);
            else
                Kyousyuu_Mamoru(out, phase);
            break;
        case 2:
            Houi(out, phase);
            break;
        case 3:
            Keiryaku(out, phase);
            break;
        case 4:
            Put(out, "%s", semeru ? "付城を普請します" : "寄せ手が付城を普請しております");
            break;
        case 5:
            Put(out, "%s", semeru ? "御味方、退却いたします" : "寄せ手、退却いたしました");
            break;
        default:
            break;
    }
}

void Koujousen_KoudouMes_Draw() {
    koujou_mes m;
    Koujousen_KoudouMes_Get(m);
    Moji_Byouga_Begin();
    Draw(m);
    Moji_Byouga_End();
}

void Koujousen_SaisyuuTurnMes_Get(koujou_mes& out) {
    Start(out);
    Put(out, "%s", "最終ターン");
}

void Koujousen_SaisyuuTurnMes_Draw() {
    koujou_mes m;
    Koujousen_SaisyuuTurnMes_Get(m);
    Draw(m);
}

void Koujousen_KakuninMes_Get(koujou_mes& out) {
    Start(out);
    // Action 4 asks about the siege fort. Every other action asks about retreat.
    Put(out, "%s", kassen.koujousen_koudou == 4 ? "付城を行いますか？" : "退却しますか？");
}

void Koujousen_KakuninMes_Draw() {
    koujou_mes m;
    Koujousen_KakuninMes_Get(m);
    Draw(m);
}

void Koujousen_KousanMes_Get(koujou_mes& out) {
    Start(out);
    const bool totugeki = map_gamen.totugeki_mode == kTotugeki;
    char piece[96];
    // On turn 0 the offer comes before the siege. During the final charge the turn-count prefix is
    // skipped, and Add then appends to the empty text left by Start.
    if (kassen.turn == 0) {
        if (!totugeki)
            Put(out, "[全%1dターン]城攻めの前に、", kassen.saisyuu_turn);
        // A house's castle offers subordination even where a group holds it too.
        const int8_t ke = Kassen_BougyoKe_Get();
        if (ke != -1) {
            char name[DAIMYOUK_NAME_LEN + 1] = {};
            // An invalid house id leaves the house name empty, and the line is still written.
            if (Daimyouk_Id_Valid(ke))
                Namae_Field_Copy(name, daimyouk_table[ke].name, DAIMYOUK_NAME_LEN);
            std::snprintf(piece, sizeof piece, "%s家が、従属を申し込んで参りました。受け入れますか？", name);
        } else if (kassen.bougyo_group == -1) {
            std::snprintf(piece, sizeof piece, "%s", "独立勢力が降参して参りました。受け入れますか？");
        } else {
            std::snprintf(piece, sizeof piece, "%sが降参して参りました。受け入れますか？",
                          Mei(Kassen_SoudaisyouBusyo_Get(1)).text);
        }
        Add(out, piece);
        return;
    }
    // On later turns a defending player gets only the refusal line.
    if (!Player_Semeru()) {
        Put(out, "%s", "開城交渉しましたが、敵が断って参りました");
        return;
    }
    // The castle named is the one side 1 holds, not necessarily the battle castle.
    const SiroMei siro(Koujousen_JinSiro_Get(1));
    if (totugeki)
        Put(out, "%s城に篭城した敵の武将達が、", siro.text);
    else
        Put(out, "[全%1dターン]%s城に篭城した敵の武将達が、", kassen.saisyuu_turn, siro.text);
    Add(out, "城を開け渡すので逃がしてくれと申しております");
    Add(out, "。受け入れますか？");
}

void Koujousen_KousanMes_Draw() {
    koujou_mes m;
    Koujousen_KousanMes_Get(m);
    Draw(m);
}

void Koujousen_KekkaMes_Get(koujou_mes& out) {
    Start(out);
    const bool semeru = Player_Semeru();
    const bool tukejiro = Tukejiro_Sen();
    const bool totugeki = map_gamen.totugeki_mode == kTotugeki;
    const siro* c = Kassen_Siro();
    // Both flags are false when the battle castle id is invalid.
    const bool level0 = c != nullptr && c->level == 0;
    const bool hyourou0 = c != nullptr && c->provisions == 0;
    const SiroMei siro(kassen.kassen_siro);
    const auto raku = [&] { Put(out, "%s城は落城しました", siro.text); };
    const auto put = [&](const char* text) { Put(out, "%s", text); };
    // dialog_phase picks the result line. Phases not listed, such as 13, 14 or 17, leave the text
    // empty.
    switch (gamen_work.dialog_phase) {
        case 0:
            if (!semeru) {
                // When the player defends his castle is side 0: it fell only when its level or
                // provisions are gone or side 0 is finished (the side test answering 1). The
                // attackers finished (answering 2) is their defeat, and the castle held.
                if (level0 || hyourou0 || Kassen_Zenmetsu_Hantei(1) == 1)
                    raku();
                else
                    put("寄せ手が退却しております");
            } else if (Player_Kougeki()) {
                put("御味方が退却しております");
            } else {
                raku();
            }
            break;
        case 1: {
            // Both side tests run each time; the retreat's line wins over the fall's. The castle
            // is side 1's when the player attacks and side 0's when he defends, so the side
            // finished decides between the two lines by who holds it.
            const bool side1_out = Kassen_Zenmetsu_Hantei(0) == 2;
            const bool side0_out = Kassen_Zenmetsu_Hantei(1) == 1;
            const bool ochi = semeru ? side1_out : side0_out;
            const bool taikyaku = semeru ? side0_out : side1_out;
            // Example: the player attacks, the test on 0 answers 2 and the test on 1 answers 1.
            // Both flags are set, and the retreat line is shown.
            if (taikyaku)
                put(semeru ? "御味方が退却しております" : "寄せ手が退却しております");
            else if (ochi)
                raku();
            else
                put("日没のため決着が付きませんでした");
            break;
        }
        case 2:
            put(tukejiro   ? "強襲により付城守備兵が全滅しました"
                : totugeki ? "最終突撃より防御武将が全滅しました"
                           : "強襲により防御武将が全滅しました");
            break;
        case 3:
            put(tukejiro ? "計略により付城守備兵が全滅しました" : "計略により防御武将が全滅しました");
            break;
        case 4:
            put(tukejiro ? "強襲により付城を破壊しました" : "強襲により落城しました");
            break;
        case 5:
            put(tukejiro ? "計略により付城を破壊しました" : "計略により落城しました");
            break;
        case 6:
            put(tukejiro ? "包囲により付城を破壊しました" : "包囲により兵糧が尽きしました");
            break;
        case 7:
            put(tukejiro ? "計略により付城を破壊しました" : "計略により兵糧が尽きしました");
            break;
        case 8:
            put(semeru ? "付城の普請、終了いたしました" : "付城を普請されました");
            break;
        case 9:
            // The player's own retreat line needs both attacking on screen and the attacking house
            // being his. Otherwise the attackers retreat.
            put(semeru && Player_Kougeki() ? "御味方が退却しております" : "寄せ手が退却しております");
            break;
        case 10:
            put("攻撃武将が後詰で敗北しました");
            break;
        case 11:
            put("攻撃武将が後詰で勝利しました");
            break;
        case 12:
            put("後詰で引き分けになりました");
            break;
        case 15:
            put("降参を承知しました");
            break;
        case 16:
            // The checks run in this order: a lost relief battle first, then a final charge at the
            // hold-out step, then provisions run out while the castle level remains in the
            // player's own attack, and the plain fall last.
            if (kassen.gozume_sen != 0)
                put("後詰が敗北したため開城しました");
            else if (totugeki && sys_joutai.meirei_bangou == KOUJOU_STEP_MOTIKOTAE)
                put("最終突撃より御味方武将が全滅しました");
            else if (!totugeki && !level0 && hyourou0 && Player_Kougeki())
                Put(out, "%s城の兵糧が尽きました", siro.text);
            else
                put("落城しました");
            break;
        case 25:
            put("付城を破壊しました");
            break;
        case 99:
            put(Player_Kougeki() ? "後詰の軍に敗北したため、付城を普請できませんでした"
                                 : "寄せ手が退却しております");
            break;
        default:
            break;
    }
}

void Koujousen_KekkaMes_Draw() {
    koujou_mes m;
    Koujousen_KekkaMes_Get(m);
    Draw(m);
}

void Koujousen_TaikyakuKekkaMes_Get(koujou_mes& out) {
    Start(out);
    // hyouji_step walks the candidate generals. It must lie below both the candidate count and the
    // array size, or the text stays empty.
    const int16_t i = kassen.hyouji_step;
    if (i < 0 || i >= siji_kouho.general_count || i >= static_cast<int16_t>(std::size(siji_kouho.generals)))
        return;
    static constexpr const char* kKekka[3] = {"%sは切腹しました", "%sは退却しました", "%sは逃亡しました"};
    const uint8_t kekka = siji_kouho.plot_target[i];
    // Result 0, 1 or 2 picks the seppuku, retreat or flight line. Any other value leaves the text
    // empty.
    if (kekka < 3)
        Put(out, kKekka[kekka], Mei(siji_kouho.generals[i]).text);
}

void Koujousen_TaikyakuKekkaMes_Draw() {
    koujou_mes m;
    Koujousen_TaikyakuKekkaMes_Get(m);
    Draw(m);
}

bool Koujousen_TouyouGyou_Get(int row, koujou_touyou_gyou& out) {
    out = {};
    // The screen row plus the scroll top gives the entry: with busyo_top 5, row 2 is entry 7 and
    // is drawn at y 242. Rows past the list, or past the selection array, return false.
    const int e = siji_sagyou.busyo_top + row;
    if (row < 0 || row >= kTouyouRowMax || e < 0 || e >= siji_sagyou.busyo_kazu ||
        e >= static_cast<int>(std::size(siji_sagyou.gyou_sentaku)))
        return false;
    const int16_t g = siji_sagyou.busyo_list[e];
    out.y = static_cast<int16_t>(kTouyouY + kListPitch * row);
    std::snprintf(out.mei, sizeof out.mei, "%s", Mei(g).text);
    // An invalid general keeps the row but leaves its name, age, ability and level columns empty.
    if (Busho_Id_Valid(g)) {
        const busho& p = busho_table[g];
        std::snprintf(out.nenrei, sizeof out.nenrei, "%2d", Busyo_Nenrei_Get(g));
        const uint8_t grade[4] = {p.grade_valour, p.grade_leadership, p.grade_strategy, p.grade_politics};
        for (uint8_t k = 0; k < kNouryokuKindCount; ++k)
            Nouryoku_Rank_Draw(out.nouryoku[k], g, k, static_cast<int8_t>(grade[k]));
        std::snprintf(out.lv, sizeof out.lv, "%2d", p.rank);
    }
    // The grade the surrender list gave the entry; an unknown one shows as the lowest.
    static constexpr const char* kHyouka[6] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ"};
    const uint8_t hyouka = e < kKousanTouyouMax ? kousan_touyou.hyouka[e] : uint8_t{5};
    std::snprintf(out.hyouka, sizeof out.hyouka, "%s", kHyouka[hyouka < 6 ? hyouka : 5]);
    // A selected entry is drawn red.
    out.aka = siji_sagyou.gyou_sentaku[e] != 0;
    return true;
}

void Koujousen_TouyouMes_Get(koujou_mes& out) {
    Start(out);
    Put(out, "%s", "降参して参りました。登用する武将を選択して下さい");
}

void Koujousen_TouyouList_Draw() {
    static constexpr int16_t kNouryokuX[4] = {340, 382, 422, 462};
    // Drawing stops at the first row that shows no entry.
    for (int row = 0; row < kTouyouRowMax; ++row) {
        koujou_touyou_gyou r;
        if (!Koujousen_TouyouGyou_Get(row, r))
            break;
        // Green and blue 0 give red for a selected row, and 255 gives white.
        const int g = r.aka ? 0 : 255;
        Moji_Text_Out(r.mei, 204, r.y, kKoujouListFont, 255, g, g);
        Moji_Text_Out(r.nenrei, 300, r.y, kKoujouListFont, 255, g, g);
        for (int k = 0; k < 4; ++k)
            Moji_Text_Out(r.nouryoku[k], kNouryokuX[k], r.y, kKoujouListFont, 255, g, g);
        Moji_Text_Out(r.lv, 498, r.y, kKoujouListFont, 255, g, g);
        Moji_Text_Out(r.hyouka, 542, r.y, kKoujouListFont, 255, g, g);
    }
    koujou_mes m;
    Koujousen_TouyouMes_Get(m);
    Draw(m);
}
