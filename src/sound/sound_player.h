// The one sound player: the audio device, two streaming channels, 26 effect slots and the worker
// thread that refills the streams. The rest of the game reaches it through the free functions
// at the end of this header.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio.h"
#include "platform/sync.h"
#include "sound/wave_reader.h"

constexpr int SOUND_CHANNEL_MAX = 2;
constexpr int SOUND_EFFECT_SLOT_MAX = 26;
constexpr int SOUND_NOTIFY_MAX = 4;  // notifications, and segments, of a streaming buffer

// A streaming channel: a circular buffer of four segments refilled from the open WAV file.
struct sound_channel {
    std::unique_ptr<wave_reader> reader;        // the open file, or null
    plat::SoundBuffer buffer;                   // the streaming buffer, or empty
    uint32_t positions[SOUND_NOTIFY_MAX] = {};  // the last byte of each segment
    plat::WaitEvent event;                      // set by the mixer when play passes a position
    uint32_t segment_size = 0;                  // bytes, 1.25 seconds
    uint32_t buffer_size = 0;                   // bytes, four segments
    uint8_t loop = 0;                           // 1 the track repeats, 0 it plays once
    uint8_t finished = 0;                       // 1 once a one-shot track's data ran out
    uint32_t write_offset = 0;                  // next segment to refill: 0, S, 2S or 3S
    uint32_t last_position = 0;                 // play cursor at the previous refill
    uint32_t played = 0;                        // bytes played since the open
};

class sound_player {
public:
    sound_player();                     // nothing opened yet
    virtual ~sound_player();            // closes
    virtual void Sound_Player_Close();  // stops both channels, stops and joins the worker,
                                        // closes the device; effect slots stay to their frees

    sound_player(const sound_player&) = delete;
    sound_player& operator=(const sound_player&) = delete;

    // Opens the device and starts the worker. 1 or 0 (0 leaves the later steps undone).
    int Sound_Player_Init(uint32_t window);

    // Channel operations (channel 0 or 1). Open loads the file and fills the buffer, silent
    // until Start; every open begins with a stop.
    int Sound_Stream_Open(int channel, const char* file_name);
    int Sound_Stream_Start(int channel);
    void Sound_Stream_Stop(int channel);

    // Effect slots 0 to 25: whole WAV files in buffers of their own.
    int Sound_Effect_Load(const char* file_name, int slot);
    int Sound_Effect_Play(int slot);
    void Sound_Effect_Free(int slot);

    void Sound_Lock() { state_mutex.lock(); }
    void Sound_Unlock() { state_mutex.unlock(); }

    // Waits until the worker has served every notification the mixer raised so far (the
    // headless driver and tests, which pull the mixer themselves). False on a time-out.
    bool Sound_Worker_Settle();

    bool device = false;  // true while the audio device is open
    sound_channel channels[SOUND_CHANNEL_MAX];
    plat::Mutex state_mutex;  // every channel operation and every refill
    plat::SoundBuffer effect_slots[SOUND_EFFECT_SLOT_MAX];
    plat::Thread worker;
    plat::StopFlag stop;  // makes the worker return

    // Worker side, public for the thread entry.
    void Sound_Thread();

private:
    int Sound_StreamBuffer_Create(int channel);
    void Sound_StreamBuffer_Fill(int channel, uint8_t* part, uint32_t length);
    void Sound_StreamBuffer_Refill(int channel);
};

// The thread entry: runs the worker of the player.
int Sound_Thread_Start(sound_player* player);

// The one sound player; created at start-up and kept for the whole run.
extern sound_player* sound_player_instance;

// Creates the one sound player (nothing opened yet). 1.
int Sound_Player_Construct();
// Opens the audio device for the window and starts the worker. 1 or 0.
int Sound_Player_Init(uint32_t window);
// Stops both channels, stops and joins the worker and releases the device; the player itself
// stays. Safe when the player was never constructed or initialised.
void Sound_Player_Close();
// See sound_player::Sound_Worker_Settle; 1 when there is nothing to wait for.
int Sound_Player_Settle();

// The facade the game plays through. Names are game paths ("Bgmsound\Kokujin.wav").
int Ongaku_Stream_Open(const char* file_name);  // channel 0: load and fill, not yet playing
int Ongaku_Stream_Start();                      // channel 0
void Ongaku_Bgm_Stop();                         // stops and releases the music
int EffectSound_Slot_Load(int slot, const char* file_name);
int EffectSound_Slot_Play(int slot);
void EffectSound_Slot_Free(int slot);

// The effect loader's chunk search over a whole file image: walks the RIFF chunks and returns
// the offset of the length field of the first chunk with this tag, or -1.
int64_t Wave_Chunk_Find(const uint8_t* image, size_t length, const char* tag);
