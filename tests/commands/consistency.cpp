/*
 * Runs five passes over the general, castle, house, group and province tables and collects every
 * fault into one shared Faults record. The passes check, in order: ids that are in range, posts
 * held by dead generals, attachments that both ends name, group leaders found among their members,
 * and relation cells that agree for each pair of houses. Consistency_Check calls them in that
 * fixed order, so the earlier passes fill the twelve lines that are shown. An empty text means no
 * pass found anything.
 */
#include "commands/consistency.h"

#include <algorithm>
#include <cstdio>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/query_list.h"

namespace {

// Faults past this count are still counted but get no line of their own.
constexpr int kShownMax = 12;  // faults listed before the text is cut

// Gathers the fault lines and the full fault count across all passes.
struct Faults {
    std::string text;
    int count = 0;
    // Faults up to kShownMax are written as one line each. Every later call only raises count.
    // snprintf cuts a line at 159 characters.
    template <typename... Args>
    void Add(const char* format, Args... args) {
        // The post-increment counts the fault before the test. With kShownMax 12, calls 1 to 12
        // are written and call 13 onward only count.
        if (count++ >= kShownMax)
            return;
        char line[160];
        std::snprintf(line, sizeof line, format, args...);
        text += line;
        text += '\n';
    }
};

// -1 stands for none and is always accepted. Any other value must index a table of max entries, so
// 0 to max-1.
bool Id_Or_None(int id, int max) {
    return id == -1 || (id >= 0 && id < max);
}

// The id is checked before the table is indexed, so -1 or an out-of-range id is never counted as
// dead.
bool Dead(int16_t g) {
    return Busho_Id_Valid(g) && busho_table[g].dead != 0;
}

// A group counts as in use only when its record is taken and its state lies from BUSHOG_INSIDE
// through BUSHOG_GOUZOKU.
bool Group_In_Use(const bushog& g) {
    return g.free == 0 && g.state >= BUSHOG_INSIDE && g.state <= BUSHOG_GOUZOKU;
}

// The kind of the cell of b toward a that answers a's kind toward b.
bool Kinds_Paired(int8_t ab, int8_t ba) {
    // MEISYU on one side needs one of JUUZOKU, SINJUU or SYUSUJI on the other. Each of those three
    // needs MEISYU back. Every other kind must be the same on both sides.
    switch (ab) {
        case KANKEI_MEISYU:
            return ba == KANKEI_JUUZOKU || ba == KANKEI_SINJUU || ba == KANKEI_SYUSUJI;
        case KANKEI_JUUZOKU:
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return ba == KANKEI_MEISYU;
        default:
            return ab == ba;
    }
}

// Finds id fields that neither index their table nor equal -1. Generals, castles and provinces are
// all checked. Extinct houses and free group records are skipped.
void Ids(Faults& f) {
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (!Id_Or_None(b.house, DAIMYOUK_MAX) || !Id_Or_None(b.group, BUSHOG_MAX) ||
            !Id_Or_None(b.residence, SIRO_MAX) || !Id_Or_None(b.serving_castle, SIRO_MAX) ||
            !Id_Or_None(b.stationed_castle, SIRO_MAX) || !Id_Or_None(b.attached_to, BUSHO_MAX) ||
            !Id_Or_None(b.allegiance_house, DAIMYOUK_MAX) || !Id_Or_None(b.allegiance_group, BUSHOG_MAX))
            f.Add("general %d: an id field names nothing", g);
        for (int16_t a : b.attached) {
            if (!Id_Or_None(a, BUSHO_MAX))
                f.Add("general %d: follower slot %d", g, a);
        }
    }
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (!Id_Or_None(s.house, DAIMYOUK_MAX) || !Id_Or_None(s.group, BUSHOG_MAX) ||
            !Id_Or_None(s.lord, BUSHO_MAX))
            f.Add("castle %d: an id field names nothing", c);
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct != 0)
            continue;
        if (!Id_Or_None(d.head, BUSHO_MAX) || !Id_Or_None(d.main_castle, SIRO_MAX))
            f.Add("house %d: head %d or main castle %d names nothing", h, d.head, d.main_castle);
        for (int16_t g : d.heirs) {
            if (!Id_Or_None(g, BUSHO_MAX))
                f.Add("house %d: heir cell %d", h, g);
        }
    }
    for (int i = 0; i < BUSHOG_MAX; ++i) {
        const bushog& g = bushog_table[i];
        if (g.free != 0)
            continue;
        if (!Id_Or_None(g.leader, BUSHO_MAX) || !Id_Or_None(g.main_castle, SIRO_MAX) ||
            !Id_Or_None(g.house, DAIMYOUK_MAX))
            f.Add("group %d: an id field names nothing", i);
        for (int16_t m : g.members) {
            if (!Id_Or_None(m, BUSHO_MAX))
                f.Add("group %d: member cell %d", i, m);
        }
    }
    // A province's only id field checked here is its governor.
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (!Id_Or_None(kuni_table[p].governor, BUSHO_MAX))
            f.Add("province %d: governor %d", p, kuni_table[p].governor);
    }
}

// A dead general must not be a head, heir, castle lord, governor, leader of an in-use group, or
// anyone's follower. Extinct houses are skipped. A free group record is skipped by Group_In_Use.
void Dead_Posts(Faults& f) {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct != 0)
            continue;
        if (Dead(d.head))
            f.Add("house %d: dead head %d", h, d.head);
        for (int16_t g : d.heirs) {
            if (Dead(g))
                f.Add("house %d: dead heir %d", h, g);
        }
    }
    for (int c = 0; c < SIRO_MAX; ++c) {
        if (Dead(siro_table[c].lord))
            f.Add("castle %d: dead lord %d", c, siro_table[c].lord);
    }
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (Dead(kuni_table[p].governor))
            f.Add("province %d: dead governor %d", p, kuni_table[p].governor);
    }
    for (int i = 0; i < BUSHOG_MAX; ++i) {
        if (Group_In_Use(bushog_table[i]) && Dead(bushog_table[i].leader))
            f.Add("group %d: dead leader %d", i, bushog_table[i].leader);
    }
    for (int g = 0; g < BUSHO_MAX; ++g) {
        for (int16_t a : busho_table[g].attached) {
            if (Dead(a))
                f.Add("general %d: dead follower %d", g, a);
        }
    }
}

// An attachment must be named from both ends. Each valid superior must list the general in its
// slots, and each valid follower in a slot must name this general as its superior.
void Attachments(Faults& f) {
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (Busho_Id_Valid(b.attached_to)) {
            const auto& slots = busho_table[b.attached_to].attached;
            if (std::find(std::begin(slots), std::end(slots), g) == std::end(slots))
                f.Add("general %d: superior %d does not list him", g, b.attached_to);
        }
        for (int16_t a : b.attached) {
            if (Busho_Id_Valid(a) && busho_table[a].attached_to != g)
                f.Add("general %d: follower %d serves %d", g, a, busho_table[a].attached_to);
        }
    }
}

// Groups not in use, and groups with no leader, are skipped. For the rest, the leader must appear
// in the member slots.
void Leaders(Faults& f) {
    for (int i = 0; i < BUSHOG_MAX; ++i) {
        const bushog& g = bushog_table[i];
        if (!Group_In_Use(g) || g.leader == BUSHO_NONE)
            continue;
        if (std::find(std::begin(g.members), std::end(g.members), g.leader) == std::end(g.members))
            f.Add("group %d (state %d): leader %d is no member", i, g.state, g.leader);
    }
}

// Only houses in play are compared. Each house's cell toward itself must be KANKEI_JIBUN. Each
// pair is visited once (b > a), and its two cells must pair by kind and match in value, base
// value, act counter, truce and marriage.
void Relations(Faults& f) {
    for (int a = 0; a < DAIMYOUK_MAX; ++a) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(a)))
            continue;
        const daimyouk& da = daimyouk_table[a];
        if (da.kankei[a].kind != KANKEI_JIBUN)
            f.Add("house %d: own cell of kind %d", a, da.kankei[a].kind);
        for (int b = a + 1; b < DAIMYOUK_MAX; ++b) {
            if (!Daimyouk_InPlay(static_cast<int8_t>(b)))
                continue;
            const daimyouk_kankei& x = da.kankei[b];
            const daimyouk_kankei& y = daimyouk_table[b].kankei[a];
            if (!Kinds_Paired(x.kind, y.kind))
                f.Add("houses %d and %d: kinds %d and %d", a, b, x.kind, y.kind);
            if (x.value != y.value || x.base_value != y.base_value || x.act_counter != y.act_counter ||
                x.truce != y.truce || x.marriage != y.marriage)
                f.Add("houses %d and %d: the two cells differ", a, b);
        }
    }
}

}  // namespace

// With 15 faults in total, the text holds 12 lines and then "... 3 more".
std::string Consistency_Check() {
    Faults f;
    Ids(f);
    Dead_Posts(f);
    Attachments(f);
    Leaders(f);
    Relations(f);
    if (f.count > kShownMax)
        f.text += "... " + std::to_string(f.count - kShownMax) + " more\n";
    return f.text;
}
