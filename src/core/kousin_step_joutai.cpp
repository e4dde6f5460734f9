/*
 * Defines each step's work record with its start value. Records whose types have member
 * initialisers start from them; the rest start zero-filled, except where a list is given its end
 * marks.
 */
#include "core/kousin_step_joutai.h"

gaikou_work_rec gaikou_work;
tozama_work_rec tozama_work;
tenkou_joutai_rec tenkou_joutai = {};
uint8_t tenkou_kind = 0;
jiken_kekka_rec jiken_kekka = {};
// Twenty pairs, one per slot. If IKKI_KOUGEKI_MAX grows, the extra slots start as {0, 0}, not -1.
ikki_kougeki_rec ikki_kougeki[IKKI_KOUGEKI_MAX] = {
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
};
// new_pick is 1, so incident 7's first message draws a name; group and pick start at 0.
jiken_kensei_rec jiken_kensei = {1, 0, 0};
jiken_show_rec jiken_show = {};
seiji_kaimei_rec seiji_kaimei = {};
syougunke_joutai_rec syougunke_joutai = {DAIMYOUK_NONE, SIRO_NONE};
muhon_joutai_rec muhon_joutai = {};
muhon_haiboku_rec muhon_haiboku = {DAIMYOUK_NONE, {}};
sikan_kouho_rec sikan_kouho[BUSHO_MAX];
sikan_kouho_rec sikan_mes_bunmyaku = SIKAN_KOUHO_AKI;
busyo_kousin_rec busyo_kousin;
char bushog_mae_tousyu[NAME_BUF_LEN];
fuon_sinkou_rec fuon_sinkou;
uint8_t daimyouk_kaku_mae = 0;
kyuujutu_youkyuu kyuujutu_youkyuu_list[KOUSIN_JIKEN_LIST_MAX];
