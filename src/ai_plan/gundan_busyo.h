// The army groups' generals: a castle's defence, a general's troops, travel days, the candidate
// generals of a pass and their assignment to the groups (ai_plan core/sikou_gundan.h records).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "core/siro.h"
#include "data/siro_route_walks.h"

// Travel days answered when no walk reaches: out of reach. 0 to 40 is within reach.
constexpr uint8_t kIdouNissuuNasi = 255;
constexpr int kIdouNissuuMax = 40;

// A walk's answer read as a signed byte, as every caller of the walks takes it.
inline int Walk_Days(route_kekka r) {
    return static_cast<int8_t>(r);
}
// Whether travel days lie within reach (0 to 40).
inline bool Nissuu_Nai(int days) {
    return days >= 0 && days <= kIdouNissuuMax;
}
// Candidates need this many soldiers (own, attached generals' and commanded garrisons).
constexpr int kGundanKouhoHeisuu = 250;

// The defensive strength of a castle: its garrison and generals, with the help its holder's
// neighbouring castles can bring.
double Siro_Bouei_Senryoku(int16_t castle);
// The same for each castle of the list at once, the generals walked once (out as long as the list);
// in the same walk, when asked, every castle where any general stands, active or not, is marked.
void Siro_Bouei_Senryoku_List(std::span<const int16_t> castles, std::span<double> out,
                              std::array<bool, SIRO_MAX>* manned = nullptr);
// Each of the first n army groups with a target castle needs that castle's defensive strength,
// plus 100 for each level of the castle when asked; the generals are walked once for all.
void Gundan_Hituyou_Set(int n, bool with_level);
// The general's soldiers plus his attached generals' plus the garrison of every castle he is lord
// of.
int Busyo_Heisuu_Goukei(int16_t general);
// The days by route that the candidate list and the assignment ask again and again: generals
// standing at one castle ask the same walks, and the assignment asks again what the list asked.
// Nothing the walks read changes while they run, so one answer per rally or target castle,
// destination and starting castle serves; an answer whose walk reported a fault is not kept, so
// that every asking reports it as before. A memo lives no longer than one house's planning step.
class Nissuu_Memo {
public:
    explicit Nissuu_Memo(int8_t house) : house_(house) {}
    uint8_t operator()(int16_t from, int16_t to, int16_t general);
    // Route days from the castle to the target by land and sea, or by land when that is nearer;
    // -1 out of reach. Kept by the same rule.
    int Kairo_Riku(int16_t castle, int16_t target);
    int8_t House() const { return house_; }

private:
    int8_t house_;
    std::unordered_map<uint64_t, uint8_t> kept_;
    std::unordered_map<uint32_t, int> kairo_riku_;
};

// Fills the candidate list (core gundan_kouho) for the first n groups. A memo of the house given
// is asked for the route days (and keeps them), else one of its own.
void Gundan_Kouho_Make(int8_t house, int8_t n, Nissuu_Memo* shared = nullptr);
// Gives the candidates and the house's reinforcement generals to the first n groups; the memo as
// for the list.
void Gundan_Busyo_Haibun(int8_t house, int8_t n, Nissuu_Memo* shared = nullptr);
// Travel days to castle `to`: from the general's castle when a general is given, else from
// `from`, plus the cost of `from`'s road link to `to` (5 without one). 0 to 40, or 255.
uint8_t Siro_Idou_Nissuu(int16_t from, int16_t to, int16_t general, int8_t house);
