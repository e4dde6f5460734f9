// What the weather and the generals' step did in each update phase of a soak, counted frame by
// frame from the raw tables: the entries each weather kind showed, and, by sub-step of the
// generals' step, who left play, who took a place, who entered play and who took service.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/kousin_soak.h"

struct SoakBusyoKazu {
    std::array<int, 9> tenkou{};  // entries shown, by weather kind (heavy rain .. heavy snow)
    int byousi = 0;               // died of illness or old age
    int kyuusi = 0;               // died suddenly
    int keisyou = 0;              // relatives who took the place of one leaving play
    int inkyo = 0;                // retired
    int toujou = 0;               // entered play at the turn of the year
    int sikan = 0;                // masterless generals who took service or a place
    int busi_suteta = 0;          // masterless generals who gave up the samurai life
    std::string Text() const;     // the figures, one line
    SoakBusyoKazu& operator+=(const SoakBusyoKazu& o);
};

// Watches one phase after another; Kazu() is the current phase's figures, cleared by Reset().
class SoakBusyoKansoku : public SoakKansoku {
public:
    void Mae() override;
    void Ato() override;
    void Reset() { kazu_ = SoakBusyoKazu{}; }
    const SoakBusyoKazu& Kazu() const { return kazu_; }

private:
    struct Kiroku {
        uint16_t birth_year;
        uint8_t appeared;
        uint8_t absent;
        uint8_t dead;
    };
    SoakBusyoKazu kazu_;
    int step_ = -1;
    int sub_step_ = -1;
    bool tenkou_kettei_ = false;
    std::vector<Kiroku> before_;
};
