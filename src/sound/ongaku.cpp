// Music choice and effect sounds.
#include "sound/ongaku.h"

#include <cstdio>
#include <cstring>

#include "core/ayumi_joutai.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/kassen.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "platform/audio.h"
#include "platform/process.h"

namespace {

// Tracks of bgm_table.
constexpr int kTrackKassen = 5;
constexpr int kTrackKoushin = 6;
constexpr int kTrackEnding = 8;
constexpr int kTrackOpening = 9;
constexpr int kTrackSekigahara = 15;

// The track of each house rank 0 to 6 (地頭, 国人, 守護代, 守護, 戦国大名, 覇者, 天下人).
constexpr int kRankTrack[] = {1, 0, 4, 3, 2, 7, 10};
// A rank byte outside 0 to 6 plays the 国人 track.
constexpr int kRankOtherTrack = 0;

const char* const kOneShotFiles[] = {
    "Bgmsound\\0101.wav",   "Bgmsound\\bad.wav",  "Bgmsound\\good.wav",
    "Bgmsound\\taikou.wav", "Bgmsound\\0401.wav", "Bgmsound\\0501.wav",
};

// An effect that cannot be loaded (missing or damaged) leaves its slot silent and is named in one
// line; the other effects and the music play on.
void Kouka_Load(int slot, const char* path) {
    if (ongaku_calls.slot_load(slot, path) != 0)
        return;
    char line[ONGAKU_PATH_MAX + 64];
    std::snprintf(line, sizeof line, "cannot load %s: the game runs without that sound", path);
    plat::notice_line(line);
}

bool Ongaku_Sound_On() {
    return ongaku_settei.sound_on == 1;
}

// The track of the player's house rank; -1 when the player's house is not a house.
int Ongaku_Rank_Track() {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(house)) {
        Debug_Value_Out(static_cast<uint8_t>(sys_joutai.game_state), house);
        return -1;
    }
    const uint8_t rank = daimyouk_table[house].rank;
    return rank < std::size(kRankTrack) ? kRankTrack[rank] : kRankOtherTrack;
}

// Makes `track` the current track and starts it from its first sample.
void Ongaku_Track_Start(int track) {
    ongaku_settei.current_track = static_cast<int8_t>(track);
    ongaku_settei.changing = 1;
    ongaku_calls.stream_open(bgm_table[track]);
    ongaku_calls.stream_start();
    ongaku_settei.changing = 0;
}

}  // namespace

constexpr ongaku_call_list ongaku_calls_start = {
    .stream_open = Ongaku_Stream_Open,
    .stream_start = Ongaku_Stream_Start,
    .bgm_stop = Ongaku_Bgm_Stop,
    .slot_load = EffectSound_Slot_Load,
    .slot_play = EffectSound_Slot_Play,
    .slot_free = EffectSound_Slot_Free,
};
ongaku_call_list ongaku_calls = ongaku_calls_start;

int Ongaku_Loop_Check(const char* path) {
    if (path == nullptr) {
        return 1;
    }
    for (const char* one_shot : kOneShotFiles) {
        if (std::strcmp(path, one_shot) == 0) {
            return 0;
        }
    }
    return 1;
}

void Ongaku_Bgm_Select(int scene, int state, int /*house*/) {
    if (!Ongaku_Sound_On()) {
        return;
    }
    const int8_t sc = static_cast<int8_t>(scene);
    // Compared as an unsigned byte: states above 105 fall under "any other state".
    const uint8_t st = static_cast<uint8_t>(state);
    const bool second_strategy = sys_joutai.second_strategy != 0;
    const bool final_battle = sys_joutai.final_battle_mode != 0;
    int target = 0;
    bool restart = false;  // start the target again even when it already plays
    // The rows of the choice table, first that applies; several rows share a track.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (sc == SCENE_OPENING) {
        target = kTrackOpening;
    } else if (sc == SCENE_ENDING) {
        target = ayumi_joutai.ending_slides != 0 ? kTrackEnding : kTrackKoushin;
    } else if (st <= TAITORU_OPTION) {  // the title's sub-screens
        target = kTrackOpening;
    } else if (st == GAME_STATE_KOUSIN) {
        target = kTrackKoushin;
    } else if (st == GAME_STATE_SENRYAKU) {
        if (second_strategy) {
            target = kTrackKassen;
        } else if (kassen.sikou_kougeki != 0 || final_battle) {
            target = kTrackSekigahara;
        } else {
            // The first strategy phase starts the rank track again at every call.
            target = Ongaku_Rank_Track();
            restart = true;
        }
    } else if (st == GAME_STATE_YASEN || st == GAME_STATE_KASSEN_SYUTUJIN ||
               st == GAME_STATE_KASSEN_GUNSLOT || st == GAME_STATE_KOUJOUSEN || st == GAME_STATE_SYUURYOU) {
        target = kTrackKassen;
    } else if (st == GAME_STATE_KESSEN) {
        // The final battle's set-up plays its own file and leaves the current track alone.
        if (sys_joutai.sub_state == SUB_KESSEN_SLIDE) {
            ongaku_calls.stream_open(ongaku_kessen_path);
            ongaku_calls.stream_start();
        } else {
            ongaku_calls.bgm_stop();
        }
        return;
    } else if (second_strategy) {
        target = kTrackKassen;
        restart = true;
    } else {
        target = final_battle ? kTrackSekigahara : Ongaku_Rank_Track();
    }
    if (target < 0) {
        return;
    }
    if (!restart && target == ongaku_settei.current_track) {
        return;
    }
    Ongaku_Track_Start(target);
}

void Ongaku_Bgm_Play(int /*ignored*/, int track) {
    if (!Ongaku_Sound_On() || ongaku_settei.mci[0].device_flag != 1) {
        return;
    }
    if (track < 0 || track >= BGM_TABLE_MAX) {
        Debug_Mes_Out("Ongaku_Bgm_Play: track out of range");
        return;
    }
    Ongaku_Track_Start(track);
}

void Ongaku_WaveDevice_Check() {
    ongaku_settei.mci[0].device_flag = 0;
    ongaku_settei.mci[1].device_flag = 0;
    if (plat::audio_output_count() != 0) {
        ongaku_settei.mci[0].device_flag = 1;
    }
}

void EffectSound_Play(int mode, int slot) {
    if (Ongaku_Sound_On() && static_cast<int8_t>(mode) == 1) {
        ongaku_calls.slot_play(static_cast<int8_t>(slot));
    }
}

void EffectSound_Teban_Play() {
    if (Ongaku_Sound_On()) {
        EffectSound_Play(1, EFFECT_SLOT_JINGLE);
    }
}

int EffectSound_All_Load() {
    ongaku_settei.effects_loaded = 1;
    // Without a device nothing sounds, and the device's own line has told the player so.
    if (sound_player_instance == nullptr || !sound_player_instance->device) {
        return 0;
    }
    for (int row = 0; row < EFFECTSOUND_TABLE_MAX; ++row) {
        Kouka_Load(EFFECT_SLOT_FIRST + row, effectsound_table[row]);
    }
    Kouka_Load(EFFECT_SLOT_JINGLE, effectsound_jingle);
    return 1;
}

void EffectSound_All_Free() {
    if (sound_player_instance == nullptr) {
        return;
    }
    ongaku_calls.bgm_stop();
    for (int slot = 0; slot <= EFFECT_SLOT_JINGLE; ++slot) {
        ongaku_calls.slot_free(slot);
    }
}
