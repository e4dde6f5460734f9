/*
 * Builds and shows the text of each kind of step-14 unrest message. Fuon_Mes_Disp first refuses
 * any call where an id the kind needs is -1. Otherwise it has Fuon_Mes_Format hand the kind to a
 * formatter, which picks a sentence by answer, result, role and whether the house is the player's.
 * The formatter fills each %s from a Kousin_Mes_Namae name built by the small id helpers.
 * Kousin_Mes_Disp then draws the text against the shared fuon_jiken.timer, and its answer is what
 * callers store as their next first.
 */
#include "update/fuon_mes.h"

#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "update/kousin_fuon.h"
#include "update/kousin_mes.h"
#include "update_rules/naiou.h"

// Copied, with its terminator, into a name in place of a clan leader's when the group has no valid
// leader.
const char fuon_mes_tousyu_nasi[] = "何某";

namespace {

// The id meaning none; helpers turn an invalid id into it, and Fuon_Mes_Disp refuses a required
// argument equal to it.
constexpr int16_t kNone = -1;

// Each wrapper pairs a name table kind with an id, and its .text feeds one %s.
kousin_mes_namae Busyo(int16_t id) {
    return Kousin_Mes_Namae(NAMAE_BUSHO, id);
}
kousin_mes_namae Ie(int16_t id) {
    return Kousin_Mes_Namae(NAMAE_DAIMYOUK, id);
}
kousin_mes_namae Kumi(int16_t id) {
    return Kousin_Mes_Namae(NAMAE_BUSHOG, id);
}
kousin_mes_namae Siro(int16_t id) {
    return Kousin_Mes_Namae(NAMAE_SIRO, id);
}
// An invalid castle id gives province -1 instead of reading siro_table out of range.
kousin_mes_namae Kuni_Of_Siro(int16_t castle) {
    return Kousin_Mes_Namae(NAMAE_KUNI, Siro_Id_Valid(castle) ? siro_table[castle].province : kNone);
}
// Honjou, Tousyu and Kumi_Of likewise yield -1 for an invalid id, so the name built from it is
// asked for with -1.
int16_t Honjou(int16_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].main_castle : kNone;
}
int16_t Tousyu(int16_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].head : kNone;
}
int16_t Kumi_Of(int16_t general) {
    return Busho_Id_Valid(general) ? busho_table[general].group : kNone;
}
// The leader of a group, or the marker when it has none.
kousin_mes_namae Kumi_Tousyu(int16_t group) {
    const int16_t leader = Bushog_Id_Valid(group) ? bushog_table[group].leader : kNone;
    if (Busho_Id_Valid(leader))
        return Busyo(leader);
    // Only the branch where the group or its leader id is invalid reaches the marker copy.
    kousin_mes_namae n;
    static_assert(sizeof fuon_mes_tousyu_nasi <= sizeof n.text);
    // sizeof of the array counts the terminating null, so the copied text ends properly; the
    // static_assert keeps it within n.text.
    for (size_t i = 0; i < sizeof fuon_mes_tousyu_nasi; ++i)
        n.text[i] = fuon_mes_tousyu_nasi[i];
    return n;
}
bool Player(int16_t house) {
    return house == sys_joutai.player_house;
}

// An answer other than NAIOU_TOUBATU or NAIOU_YURUSU formats nothing here.
void Naiou_Kakunin(uint8_t answer, int16_t general, int16_t role) {
    // A clan member or clan head gets the clan wording, naming the general's group instead of the
    // general in the punish case.
    const bool itizoku = role == NAIOU_TACHIBA_ITIZOKU_MEMBER || role == NAIOU_TACHIBA_ITIZOKU_TOUSYU;
    if (answer == NAIOU_TOUBATU) {
        if (itizoku)
            Kousin_Mes_Format("家中の武将は%s攻めの準備をしております　殿の決断に喝采いたすことでしょう",
                              Kumi(Kumi_Of(general)).text);
        else
            Kousin_Mes_Format(
                "%s",
                "では、許すとみせて討ち取る事にいたします　家中の武将は、殿の決断に喝采いたす事でしょう");
    } else if (answer == NAIOU_YURUSU) {
        if (itizoku)
            Kousin_Mes_Format(
                "では、%sに、罪は問わないと伝えます　殿の御寛容さに、ひれふすことでございましょう",
                Busyo(general).text);
        else
            Kousin_Mes_Format("では、%sに、罪は問わないと伝えます　殿の御寛容さに、平伏す事でございましょう",
                              Busyo(general).text);
    }
}

// A plot's outcome as the player hears it: of his own general (the plotter another house's), or of
// the general his house won over.
void Naiou_Kekka(int16_t general, int16_t plotter, int16_t result, int16_t role) {
    const kousin_mes_namae g = Busyo(general);
    // The role test takes every role value at or below NAIOU_TACHIBA_ITIZOKU_TOUSYU. A pardon with
    // a role above it falls through to the switch, which has no pardon text.
    if (result == NAIOU_KEKKA_YURUSI && role <= NAIOU_TACHIBA_ITIZOKU_TOUSYU) {
        Kousin_Mes_Format("%sは、当家との内応をやめました", g.text);
        return;
    }
    const int16_t clan = Kumi_Of(general);
    const kousin_mes_namae house = Ie(plotter);
    // ours is true when the plotter is the player's house, so the text tells of the player's side
    // losing the general.
    const bool ours = Player(plotter);
    switch (role) {
        case NAIOU_TACHIBA_NASI:
        case NAIOU_TACHIBA_KUMI_MEMBER:
        case NAIOU_TACHIBA_KUMI_TOUSYU:
            // In every role case, a result without a matching branch formats nothing.
            if (result == NAIOU_KEKKA_TOUSOU && ours)
                Kousin_Mes_Format("%sが、内応の疑いで追放されました　%sは当家に逃がれてきました", g.text,
                                  g.text);
            else if (result == NAIOU_KEKKA_TOUSOU)
                Kousin_Mes_Format("%sに逃げられました　どうやら%s家に逃がれたようです", g.text, house.text);
            else if (result == NAIOU_KEKKA_UTITORI && ours)
                Kousin_Mes_Format("%sが、内応の疑いで討ち取られました", g.text);
            else if (result == NAIOU_KEKKA_UTITORI)
                Kousin_Mes_Format("%sを討ち取りました", g.text);
            return;
        // A clan member's flight or death also names the clan leader through Kumi_Tousyu, or the
        // marker when the clan has no valid leader.
        case NAIOU_TACHIBA_ITIZOKU_MEMBER:
            if (result == NAIOU_KEKKA_TOUSOU && ours)
                Kousin_Mes_Format("%sが、内応の疑いで追放されました　%s一族は、当家に就きました", g.text,
                                  Kumi(clan).text);
            else if (result == NAIOU_KEKKA_TOUSOU)
                Kousin_Mes_Format("%sは、%sのもとに逃げました　%sは、%s家と通じて、当家に叛逆しております",
                                  g.text, Kumi_Tousyu(clan).text, Kumi_Tousyu(clan).text, house.text);
            else if (result == NAIOU_KEKKA_UTITORI && ours)
                Kousin_Mes_Format("%sが、内応の疑いで討ち取られました　%s一族は、当家に就きました", g.text,
                                  Kumi(clan).text);
            else if (result == NAIOU_KEKKA_UTITORI)
                Kousin_Mes_Format("%sを討取りました　%sは、%s家と通じて、当家に叛逆しております", g.text,
                                  Kumi_Tousyu(clan).text, house.text);
            return;
        // Only the clan head's case has texts for NAIOU_KEKKA_SANSAN.
        case NAIOU_TACHIBA_ITIZOKU_TOUSYU:
            if (result == NAIOU_KEKKA_TOUSOU && ours)
                Kousin_Mes_Format("%sが内応の疑いで追放されました　%s一族は、当家に就きました", g.text,
                                  Kumi(clan).text);
            else if (result == NAIOU_KEKKA_TOUSOU)
                Kousin_Mes_Format("%sは居城に逃げました　さらに%s家と通じて、当家に叛逆しております", g.text,
                                  house.text);
            else if (result == NAIOU_KEKKA_UTITORI && ours)
                Kousin_Mes_Format("%sが内応の疑いで討ち取られました　%s一族は、当家に就きました", g.text,
                                  Kumi(clan).text);
            else if (result == NAIOU_KEKKA_UTITORI)
                Kousin_Mes_Format(
                    "%sを討ち取りました　%s一族は、%sが当主になりました　%"
                    "s家と通じて、当家に叛逆しております",
                    g.text, Kumi(clan).text, Kumi_Tousyu(clan).text, house.text);
            else if (result == NAIOU_KEKKA_SANSAN && ours)
                Kousin_Mes_Format("%sが内応の疑いで討ち取られました　%s一族は、散り散りになりました", g.text,
                                  Kumi(clan).text);
            else if (result == NAIOU_KEKKA_SANSAN)
                Kousin_Mes_Format(
                    "%sを討ち取りました　%"
                    "s一族は、散り散りになりました　すべての城は、以後、殿の直轄城となります",
                    g.text, Kumi(clan).text);
            return;
        default:
            return;
    }
}

// The castle named is the house's main castle. Its province comes from that castle, so an invalid
// house gives -1 for both.
void Gekokujou(uint8_t answer, int16_t group, int16_t house, int16_t defended) {
    const int16_t leader = Bushog_Id_Valid(group) ? bushog_table[group].leader : kNone;
    const int16_t castle = Honjou(house);
    // Answer 0 announces the rising; any other answer reports the fight, chosen by defended.
    if (answer == 0) {
        if (Player(house))
            Kousin_Mes_Format("家臣の%sが下克上を起こしました　%s軍は、%sの%s城に攻撃をかけてきました",
                              Busyo(leader).text, Kumi(group).text, Kuni_Of_Siro(castle).text,
                              Siro(castle).text);
        else
            Kousin_Mes_Format("%s家で、%sが下克上を起こしました　%s軍は、%sの%s城に攻撃をかけてきました",
                              Ie(house).text, Busyo(leader).text, Kumi(group).text, Kuni_Of_Siro(castle).text,
                              Siro(castle).text);
    } else if (defended == 1) {
        // Only defended 1 means a battle; any other value reports that no one defended or that the
        // castle fell.
        if (Player(house))
            Kousin_Mes_Format("攻め寄せてきた%s軍との合戦がはじまりました", Kumi(group).text);
        else
            Kousin_Mes_Format("%s軍が迎え撃って、合戦になっています", Ie(house).text);
    } else if (Player(house)) {
        Kousin_Mes_Format("%s軍が攻め寄せてきましたが$当家には誰も迎え撃てる者がいません！",
                          Kumi(group).text);
    } else {
        Kousin_Mes_Format("%s軍は不意をつかれ、城を落とされたようです。", Ie(house).text);
    }
}

// Results 0 and 2 share the same text when the house is not the player's; results above 3 format
// nothing.
void Gekokujou_Kekka(uint8_t result, int16_t group, int16_t house, int16_t no_heir) {
    const int16_t leader = Bushog_Id_Valid(group) ? bushog_table[group].leader : kNone;
    const bool player = Player(house);
    switch (result) {
        case 0:
            if (player)
                Kousin_Mes_Format("%s軍を合戦で破りました　下克上は失敗に終わり、%s一族は追放されました",
                                  Kumi(group).text, Kumi(group).text);
            else
                Kousin_Mes_Format("%sは合戦に敗れました　%s一族は追放されました", Busyo(leader).text,
                                  Kumi(group).text);
            return;
        case 1:
        case 3: {
            const kousin_mes_namae h = Ie(house);
            const kousin_mes_namae l = Busyo(leader);
            // A no_heir of 0 picks the text where the house is driven out; any other value picks
            // the text where it ends.
            if (player && no_heir == 0)
                Kousin_Mes_Format("%s軍は敗れ、%sが大名になりました　下克上により、%s家は追放されました",
                                  h.text, l.text, h.text);
            else if (player)
                Kousin_Mes_Format("%s軍は敗れ、%sが大名になりました　下克上により、%s家は滅亡しました",
                                  h.text, l.text, h.text);
            else if (no_heir == 0)
                Kousin_Mes_Format("%s軍は敗れ、%sが大名になりました　%s家は追放されました", h.text, l.text,
                                  h.text);
            else
                Kousin_Mes_Format("%s軍は敗れ、%sが大名になりました　%s家は滅亡しました", h.text, l.text,
                                  h.text);
            return;
        }
        case 2:
            if (player)
                Kousin_Mes_Format("%s軍の攻撃を防ぎきりました　下克上は失敗に終わり、%s一族は追放されました",
                                  Kumi(group).text, Kumi(group).text);
            else
                Kousin_Mes_Format("%sは合戦に敗れました　%s一族は追放されました", Busyo(leader).text,
                                  Kumi(group).text);
            return;
        default:
            return;
    }
}

// A general displaced by a restoration: where he went.
void Saikou_Busyo(int16_t castle, int16_t general, int16_t stationed) {
    // b stays null for an invalid general, so neither residence nor serving_castle is read then.
    const busho* b = Busho_Id_Valid(general) ? &busho_table[general] : nullptr;
    // A stationed general's refuge comes from Busyo_Genzaiti_Raw. Otherwise a set residence counts
    // as a move of seat, and without one his serving castle is named.
    if (stationed == 1)
        Kousin_Mes_Format("%s城にいた%sが、%s城に逃げて参りました", Siro(castle).text, Busyo(general).text,
                          Siro(Busyo_Genzaiti_Raw(general)).text);
    else if (b != nullptr && b->residence != kNone)
        Kousin_Mes_Format("%sで、%sは%s城に居城を移しました", Kuni_Of_Siro(castle).text, Busyo(general).text,
                          Siro(b->residence).text);
    else
        Kousin_Mes_Format("%s城にいた%sが、%s城に逃げて参りました", Siro(castle).text, Busyo(general).text,
                          Siro(b != nullptr ? b->serving_castle : kNone).text);
}

// a, b, c and d carry what fuon_mes.h lists for each kind. A kind without a case formats nothing.
void Fuon_Mes_Format(uint8_t kind, uint8_t answer, int16_t a, int16_t b, int16_t c, int16_t d) {
    switch (kind) {
        case FUON_MES_NAIOU_KAKUNIN:
            Naiou_Kakunin(answer, a, b);
            return;
        case FUON_MES_NAIOU_KEKKA:
            Naiou_Kekka(a, b, c, d);
            return;
        case FUON_MES_TIKUJOU:
            // The player's own house gets a fixed word in place of its name.
            Kousin_Mes_Format("%s家の築城法が進歩しました", Player(a) ? "当" : Ie(a).text);
            return;
        case FUON_MES_MUHON:
            Kousin_Mes_Format("%sが、%s城で謀反を起こしました", Kumi_Tousyu(a).text, Siro(b).text);
            return;
        case FUON_MES_TAIKYO:
            Kousin_Mes_Format("%sの一族が、当家から退去しました", Kumi_Tousyu(a).text);
            return;
        case FUON_MES_SYUPPON:
            // Any nonzero b picks the wording where the general's whole group deserted.
            if (b != 0)
                Kousin_Mes_Format("%sの一族が、当家から出奔しました", Busyo(a).text);
            else
                Kousin_Mes_Format("%sが、当家から出奔しました", Busyo(a).text);
            return;
        case FUON_MES_OIESOUDOU:
            // The new head is read from the house's current head, so the change must already be
            // made; b names the one who stepped down.
            Kousin_Mes_Format("%s家で、御家騒動がありました　%sが、新しい当主になりました　%sは隠居しました",
                              Ie(a).text, Busyo(Tousyu(a)).text, Busyo(b).text);
            return;
        case FUON_MES_KATOKU:
            Kousin_Mes_Format("%s家で、%sが当主になりました", Ie(a).text, Busyo(Tousyu(a)).text);
            return;
        case FUON_MES_NOTTORI:
            Kousin_Mes_Format(
                "%sが、%s家の御家乗っ取りに成功しました　%s家の領地は、ほとんどが%s家のものになりました",
                Busyo(Tousyu(a)).text, Ie(b).text, Ie(b).text, Ie(a).text);
            return;
        case FUON_MES_GEKOKUJOU:
            Gekokujou(answer, a, b, c);
            return;
        case FUON_MES_TYOUTEI:
            // This text is fixed, so the zero arguments the caller passes are never read.
            Kousin_Mes_Format("%s", "朝廷の使者には、丁重にお帰りいただきました");
            return;
        case FUON_MES_SAIKOU:
            // The province is that of the restored house's main castle, as it stands after the
            // restoration.
            Kousin_Mes_Format("%sで、%s家が御家再興を果たしました", Kuni_Of_Siro(Honjou(a)).text, Ie(a).text);
            return;
        case FUON_MES_SAIKOU_SIRO:
            Kousin_Mes_Format("%sの%s城が%sに奪われました", Kuni_Of_Siro(b).text, Siro(b).text,
                              Busyo(Tousyu(a)).text);
            return;
        case FUON_MES_SAIKOU_BUSYO:
            Saikou_Busyo(a, b, c);
            return;
        case FUON_MES_GEKOKUJOU_KEKKA:
            Gekokujou_Kekka(answer, a, b, c);
            return;
        default:
            return;
    }
}

}  // namespace

uint8_t Fuon_Mes_Disp(uint8_t kind, uint8_t answer, uint8_t first, int16_t a, int16_t b, int16_t c,
                      int16_t d) {
    // The plot-result kind skips c, which carries a result. Every other kind checks all four ids.
    // A kind's unused 0 passes, so FUON_MES_TYOUTEI with 0, 0, 0, 0 is shown.
    const bool refused = kind == FUON_MES_NAIOU_KEKKA ? a == kNone || b == kNone || d == kNone
                                                      : a == kNone || b == kNone || c == kNone || d == kNone;
    if (refused)
        return Kousin_Mes_Fusei();
    Fuon_Mes_Format(kind, answer, a, b, c, d);
    // All kinds share fuon_jiken.timer for their display time. first goes through unchanged, and
    // callers keep the answer as their next first.
    return Kousin_Mes_Disp(fuon_jiken.timer, first, Kousin_Mes_Jikan());
}
