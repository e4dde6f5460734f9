// The sound readers against damaged copies of a demo sound: the RIFF header, the chunk headers and
// the format block byte by byte, absurd lengths, and the file cut at every chunk boundary. Each copy
// is either refused (the slot or the channel stays empty) or plays, reading nothing past the file;
// the sanitizers watch every read.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demodata.h"
#include "platform/files.h"
#include "platform/headless_audio.h"
#include "platform/le_bytes.h"
#include "sound/sound_player.h"
#include "sound/wave_reader.h"
#include "support/audio_test_wav.h"
#include "support/file_mutation.h"

namespace {

class WaveFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::audio_reset();
        Demo_Write_Sounds(folder_.path());
        plat::set_data_root(folder_.path());
        Sound_Player_Construct();
        ASSERT_EQ(Sound_Player_Init(1), 1);
    }
    void TearDown() override {
        delete sound_player_instance;
        sound_player_instance = nullptr;
        plat::headless::audio_reset();
    }
    std::string Read(const std::string& rel) const {
        std::ifstream in(folder_.path() / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& rel, const std::string& bytes) const {
        std::ofstream(folder_.path() / rel, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    audio_test::Temp_Folder folder_{"wave-fuzz"};
};

// The plan of a RIFF file: every byte of its header and of each chunk header, the first 16 bytes
// of its format block, every length as an absurd count, and cuts at each chunk boundary, inside
// each header and one byte short of the end.
File_Mutation_Plan Riff_Plan(const std::string& f) {
    File_Mutation_Plan plan;
    plan.bytes = File_Mutation_Range(0, 12);
    plan.counts = {4};
    plan.cuts = {0, 4, 8, 11, 12, f.size() - 1};
    size_t at = 12;
    while (at + 8 <= f.size()) {
        const uint32_t length = plat::le32(reinterpret_cast<const uint8_t*>(f.data()) + at + 4);
        for (size_t i = at; i < at + 8; ++i)
            plan.bytes.push_back(i);
        plan.counts.push_back(at + 4);
        plan.cuts.insert(plan.cuts.end(), {at, at + 6, at + 8, at + 8 + length / 2});
        if (std::memcmp(f.data() + at, "fmt ", 4) == 0) {
            for (size_t i = at + 8; i < at + 8 + 16; ++i)
                plan.bytes.push_back(i);
            plan.counts.insert(plan.counts.end(), {at + 12, at + 16});  // rate, bytes a second
        }
        at += 8 + length + (length & 1);
    }
    return plan;
}

TEST_F(WaveFuzz, DamagedSoundsAreRefusedOrPlayWithinTheirFile) {
    const char* const kPath = "EffectSound\\CLICK.wav";
    const std::string good = Read("EffectSound/CLICK.wav");
    ASSERT_GT(good.size(), 44u);
    const std::vector<File_Mutation> mutations = File_Mutations_Make(good, Riff_Plan(good));
    ASSERT_GT(mutations.size(), 150u);
    int refused = 0;
    for (const File_Mutation& m : mutations) {
        SCOPED_TRACE(m.name);
        Write("EffectSound/CLICK.wav", m.bytes);
        // The effect: held whole, played from its slot.
        if (EffectSound_Slot_Load(3, kPath) == 1) {
            EXPECT_LE(sound_player_instance->effect_slots[3].size(), m.bytes.size());
            EXPECT_EQ(EffectSound_Slot_Play(3), 1);
        } else {
            ++refused;
            EXPECT_FALSE(sound_player_instance->effect_slots[3]);
        }
        EffectSound_Slot_Free(3);
        // The streamed reader: never more data than the file holds.
        wave_reader r;
        if (r.Wave_Reader_Open(kPath) == 0) {
            uint8_t piece[4096];
            uint32_t got = 0;
            size_t total = 0;
            while (r.Wave_Reader_Read(sizeof piece, piece, &got) == 0 && got > 0)
                total += got;
            EXPECT_LE(total, m.bytes.size());
        }
        // The music channel: opened and played a while, or left without a buffer.
        if (Ongaku_Stream_Open(kPath) == 1) {
            EXPECT_EQ(Ongaku_Stream_Start(), 1);
            std::vector<int16_t> out(2 * 4096);
            plat::headless::audio_pull(out.data(), 4096);
            EXPECT_EQ(Sound_Player_Settle(), 1);
        } else {
            EXPECT_FALSE(sound_player_instance->channels[0].buffer);
        }
    }
    // The mutations reach the checks: many are refused, and the good file still plays.
    EXPECT_GT(refused, 20);
    Write("EffectSound/CLICK.wav", good);
    EXPECT_EQ(EffectSound_Slot_Load(3, kPath), 1);
}

}  // namespace
