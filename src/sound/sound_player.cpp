// The sound player: two streaming channels refilled segment by segment by a worker thread, and
// 26 effect slots that hold whole WAV files.
#include "sound/sound_player.h"

#include <cstring>
#include <optional>
#include <string>

#include "core/debug_hook.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "platform/riff.h"
#include "sound/ongaku.h"

sound_player* sound_player_instance = nullptr;

namespace {

// How long a settle waits for the worker before giving up (real milliseconds).
constexpr uint32_t kSettleTimeoutMs = 5000;

bool Sound_Channel_Valid(int channel) {
    return channel >= 0 && channel < SOUND_CHANNEL_MAX;
}

}  // namespace

sound_player::sound_player() = default;

sound_player::~sound_player() {
    Sound_Player_Close();
    for (int slot = 0; slot < SOUND_EFFECT_SLOT_MAX; ++slot) {
        Sound_Effect_Free(slot);
    }
}

int sound_player::Sound_Player_Init(uint32_t /*window*/) {
    if (device) {
        return 1;
    }
    // The device: 44.1 kHz 16-bit stereo, or the first of the fallbacks the device accepts.
    if (!plat::audio_open()) {
        return 0;
    }
    device = true;
    stop.clear();
    for (sound_channel& c : channels) {
        c.event.reset();
    }
    return worker.start([this] { Sound_Thread_Start(this); }) ? 1 : 0;
}

void sound_player::Sound_Player_Close() {
    Sound_Stream_Stop(0);
    Sound_Stream_Stop(1);
    // The worker must end before the process does: a thread left running at exit aborts it.
    if (worker.joinable()) {
        stop.signal();
        worker.join();
    }
    if (device) {
        plat::audio_close();
        device = false;
    }
    for (sound_channel& c : channels) {
        c.event.reset();
    }
}

// --- streaming channels ---

int sound_player::Sound_Stream_Open(int channel, const char* file_name) {
    if (!Sound_Channel_Valid(channel)) {
        return 0;
    }
    Sound_Stream_Stop(channel);
    sound_channel& c = channels[channel];
    // The file is opened before the lock; the channel has no buffer meanwhile, so the worker
    // leaves it alone.
    auto reader = std::make_unique<wave_reader>();
    const bool opened = reader->Wave_Reader_Open(file_name) == 0;
    Sound_Lock();
    c.reader = std::move(reader);  // a failed reader stays until the next stop
    if (!opened || Sound_StreamBuffer_Create(channel) == 0) {
        Sound_Unlock();
        return 0;
    }
    c.loop = static_cast<uint8_t>(Ongaku_Loop_Check(file_name));
    c.finished = 0;
    c.write_offset = 0;
    c.last_position = 0;
    c.played = 0;
    c.reader->Wave_Reader_Rewind();
    c.buffer.set_position(0);
    plat::Locked2 locked;
    if (!c.buffer.lock_all(locked)) {
        Sound_Unlock();
        return 0;
    }
    Sound_StreamBuffer_Fill(channel, locked.part1, locked.bytes1);
    if (locked.part2 != nullptr) {
        Sound_StreamBuffer_Fill(channel, locked.part2, locked.bytes2);
    }
    c.buffer.unlock(locked);
    Sound_Unlock();
    return 1;
}

int sound_player::Sound_StreamBuffer_Create(int channel) {
    sound_channel& c = channels[channel];
    if (!device || c.reader == nullptr || c.reader->format == nullptr) {
        return 0;
    }
    const plat::WaveFormat& f = *c.reader->format;
    // A format the mixer cannot play is refused here, as the device would refuse the buffer;
    // it also keeps the segment arithmetic below from dividing by a zero block.
    if (!plat::audio_format_supported(f)) {
        return 0;
    }
    // 1.25 seconds of audio, in whole frames.
    uint32_t segment = f.samples_per_sec * 5 * f.block_align / 4;
    segment -= segment % f.block_align;
    c.segment_size = segment;
    c.buffer_size = segment * SOUND_NOTIFY_MAX;
    c.buffer = plat::SoundBuffer::create(f, c.buffer_size);
    if (!c.buffer) {
        return 0;
    }
    for (int i = 0; i < SOUND_NOTIFY_MAX; ++i) {
        c.positions[i] = segment * static_cast<uint32_t>(i) + segment - 1;
    }
    return c.buffer.set_notifications(c.positions, SOUND_NOTIFY_MAX, c.event) ? 1 : 0;
}

void sound_player::Sound_StreamBuffer_Fill(int channel, uint8_t* part, uint32_t length) {
    sound_channel& c = channels[channel];
    const uint8_t silence = c.reader->format->bits_per_sample == 8 ? 128 : 0;
    if (c.finished != 0) {
        std::memset(part, silence, length);
        return;
    }
    uint32_t filled = 0;
    if (c.reader->Wave_Reader_Read(length, part, &filled) != 0) {
        return;
    }
    while (filled < length) {
        if (c.loop == 0) {
            c.finished = 1;
            std::memset(part + filled, silence, length - filled);
            return;
        }
        uint32_t got = 0;
        if (c.reader->Wave_Reader_Rewind() != 0 ||
            c.reader->Wave_Reader_Read(length - filled, part + filled, &got) != 0) {
            return;
        }
        if (got == 0) {
            // An empty data chunk would repeat nothing forever: it plays silence and counts as
            // finished, so the worker stops the buffer.
            c.finished = 1;
            std::memset(part + filled, silence, length - filled);
            return;
        }
        filled += got;
    }
}

void sound_player::Sound_Stream_Stop(int channel) {
    if (!Sound_Channel_Valid(channel)) {
        return;
    }
    sound_channel& c = channels[channel];
    Sound_Lock();
    // The mixer stops a buffer before stop() returns: nothing to wait for.
    c.buffer.stop();
    c.buffer.release();
    c.reader.reset();
    Sound_Unlock();
}

int sound_player::Sound_Stream_Start(int channel) {
    if (!Sound_Channel_Valid(channel)) {
        return 0;
    }
    Sound_Lock();
    // The circular buffer runs round until it is stopped.
    const bool ok = channels[channel].buffer && channels[channel].buffer.play(true);
    Sound_Unlock();
    return ok ? 1 : 0;
}

// --- the worker ---

int Sound_Thread_Start(sound_player* player) {
    player->Sound_Thread();
    return 0;
}

void sound_player::Sound_Thread() {
    for (;;) {
        const int result = plat::wait_any(stop, channels[0].event, channels[1].event);
        if (result != 1 && result != 2) {
            return;
        }
        Sound_StreamBuffer_Refill(result - 1);
    }
}

void sound_player::Sound_StreamBuffer_Refill(int channel) {
    sound_channel& c = channels[channel];
    Sound_Lock();
    c.event.reset();
    if (!c.buffer) {
        Sound_Unlock();
        return;
    }
    const uint32_t cursor = c.buffer.play_cursor();
    // Not yet through the first segment: nothing has been played that could be refilled.
    if (c.write_offset == 0 && cursor < c.segment_size) {
        Sound_Unlock();
        return;
    }
    // A cursor equal to the last one counts as a whole turn of the buffer.
    if (cursor > c.last_position) {
        c.played += cursor - c.last_position;
    } else {
        c.played += c.buffer_size - c.last_position + cursor;
    }
    c.last_position = cursor;
    // A one-shot track ends once the whole file's worth (the RIFF size) has played.
    if (c.finished != 0 && c.played >= c.reader->Riff_Size()) {
        c.buffer.stop();
        Sound_Unlock();
        return;
    }
    plat::Locked2 locked;
    if (!c.buffer.lock(c.write_offset, c.segment_size, locked)) {
        Sound_Unlock();
        return;
    }
    Sound_StreamBuffer_Fill(channel, locked.part1, locked.bytes1);
    if (locked.part2 != nullptr) {
        Sound_StreamBuffer_Fill(channel, locked.part2, locked.bytes2);
    }
    c.buffer.unlock(locked);
    c.write_offset = (c.write_offset + c.segment_size) % c.buffer_size;
    Sound_Unlock();
}

bool sound_player::Sound_Worker_Settle() {
    if (!worker.joinable()) {
        return true;
    }
    if (!plat::wait_all_reset(channels[0].event, channels[1].event, kSettleTimeoutMs)) {
        return false;
    }
    // The worker resets an event under the state mutex and refills before releasing it.
    Sound_Lock();
    Sound_Unlock();
    return true;
}

// --- effect slots ---

int64_t Wave_Chunk_Find(const uint8_t* image, size_t length, const char* tag) {
    if (image == nullptr || tag == nullptr || length < 12 || std::memcmp(image, "RIFF", 4) != 0 ||
        std::memcmp(image + 8, "WAVE", 4) != 0) {
        return -1;
    }
    const uint64_t form_end = std::min<uint64_t>(length, uint64_t{8} + plat::le32(image + 4));
    uint64_t pos = 12;
    while (pos + 8 <= form_end) {
        const uint64_t size = plat::le32(image + pos + 4);
        if (std::memcmp(image + pos, tag, 4) == 0) {
            return static_cast<int64_t>(pos + 4);
        }
        pos += 8 + size + (size & 1);
    }
    return -1;
}

int sound_player::Sound_Effect_Load(const char* file_name, int slot) {
    if (slot < 0 || slot >= SOUND_EFFECT_SLOT_MAX) {
        Debug_Mes_Out("Sound_Effect_Load: slot out of range");
        return 0;
    }
    if (!device || file_name == nullptr) {
        return 0;
    }
    // An effect is held whole in one buffer: a file longer than the largest buffer and its chunk
    // headers is no effect, and is refused before it is read.
    constexpr size_t kEffectFileMaxBytes = size_t{plat::kSoundBufferMaxBytes} + 65536;
    std::string file;
    if (!plat::read_file_into(file_name, file, kEffectFileMaxBytes)) {
        return 0;
    }
    const auto* image = reinterpret_cast<const uint8_t*>(file.data());
    const size_t length = file.size();
    const int64_t fmt = Wave_Chunk_Find(image, length, "fmt ");
    const int64_t data = Wave_Chunk_Find(image, length, "data");
    if (fmt < 0 || data < 0) {
        return 0;
    }
    // The format block must lie inside the file.
    const size_t fmt_body = static_cast<size_t>(fmt) + 4;
    if (plat::le32(image + fmt) < plat::kWaveFormatBytes || fmt_body + plat::kWaveFormatBytes > length) {
        return 0;
    }
    const plat::WaveFormat f = plat::wave_format_decode(image + fmt_body);
    // Only plain PCM of 8 or 16 bits, 1 or 2 channels and 8 to 48 kHz is played.
    if (!plat::audio_format_supported(f)) {
        return 0;
    }
    // The samples are copied from the file as far as the file goes, whatever the length field says.
    const size_t samples = static_cast<size_t>(data) + 4;
    const uint32_t bytes =
        static_cast<uint32_t>(std::min<uint64_t>(plat::le32(image + data), length - samples));
    plat::SoundBuffer buffer = plat::SoundBuffer::create(f, bytes);
    if (!buffer) {
        return 0;
    }
    // A buffer that cannot be filled would play silence in place of the effect: the load fails.
    plat::Locked2 locked;
    if (!buffer.lock_all(locked)) {
        return 0;
    }
    std::memcpy(locked.part1, image + samples, locked.bytes1);
    if (locked.part2 != nullptr) {
        std::memcpy(locked.part2, image + samples + locked.bytes1, locked.bytes2);
    }
    buffer.unlock(locked);
    effect_slots[slot] = std::move(buffer);
    return 1;
}

int sound_player::Sound_Effect_Play(int slot) {
    if (slot < 0 || slot >= SOUND_EFFECT_SLOT_MAX) {
        Debug_Mes_Out("Sound_Effect_Play: slot out of range");
        return 0;
    }
    plat::SoundBuffer& b = effect_slots[slot];
    if (!device || !b || !b.stop()) {
        return 0;
    }
    // A slot that still sounds starts again from its beginning.
    b.set_position(0);
    return b.play(false) ? 1 : 0;
}

void sound_player::Sound_Effect_Free(int slot) {
    if (slot < 0 || slot >= SOUND_EFFECT_SLOT_MAX) {
        return;
    }
    if (effect_slots[slot]) {
        effect_slots[slot].stop();
        effect_slots[slot].release();
    }
}

// --- the one player and its facade ---

int Sound_Player_Construct() {
    if (sound_player_instance == nullptr) {
        sound_player_instance = new sound_player;
    }
    return 1;
}

int Sound_Player_Init(uint32_t window) {
    return sound_player_instance != nullptr ? sound_player_instance->Sound_Player_Init(window) : 0;
}

void Sound_Player_Close() {
    if (sound_player_instance != nullptr) {
        sound_player_instance->Sound_Player_Close();
    }
}

int Sound_Player_Settle() {
    return sound_player_instance == nullptr || sound_player_instance->Sound_Worker_Settle() ? 1 : 0;
}

int Ongaku_Stream_Open(const char* file_name) {
    return sound_player_instance != nullptr ? sound_player_instance->Sound_Stream_Open(0, file_name) : 0;
}

int Ongaku_Stream_Start() {
    return sound_player_instance != nullptr ? sound_player_instance->Sound_Stream_Start(0) : 0;
}

void Ongaku_Bgm_Stop() {
    if (sound_player_instance != nullptr) {
        sound_player_instance->Sound_Stream_Stop(0);
    }
}

int EffectSound_Slot_Load(int slot, const char* file_name) {
    return sound_player_instance != nullptr ? sound_player_instance->Sound_Effect_Load(file_name, slot) : 0;
}

int EffectSound_Slot_Play(int slot) {
    return sound_player_instance != nullptr ? sound_player_instance->Sound_Effect_Play(slot) : 0;
}

void EffectSound_Slot_Free(int slot) {
    if (sound_player_instance != nullptr) {
        sound_player_instance->Sound_Effect_Free(slot);
    }
}
