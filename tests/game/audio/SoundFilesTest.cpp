// Writes every sound and both tracks as WAV files, with a table of their levels, into the
// build folder, so they can be listened to and compared after a change.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>

#include "game/audio/MusicTracks.h"
#include "game/audio/SoundEffects.h"
#include "game/audio/SoundLibrary.h"
#include "tests/engine/audio/AudioMeasure.h"

namespace game {
namespace {

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// 16-bit mono PCM at the engine's rate.
void WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip) {
    constexpr std::uint32_t kRate = engine::AudioClip::kSampleRate;
    const auto bytes = static_cast<std::uint32_t>(clip.FrameCount() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    Put<std::uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);  // PCM
    Put<std::uint16_t>(out, 1);  // mono
    Put<std::uint32_t>(out, kRate);
    Put<std::uint32_t>(out, kRate * 2);
    Put<std::uint16_t>(out, 2);
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, bytes);
    for (std::int16_t sample : clip.Samples()) {
        Put(out, sample);
    }
}

// Length, peak, loudness, and the main pitch of each quarter: the shape of the sound.
void Describe(std::ofstream& table, std::string_view name, const engine::AudioClip& clip) {
    const std::vector<float> decoded = audio_measure::Decoded(clip);
    const std::span<const float> samples = decoded;
    table << std::left << std::setw(15) << name << std::right << std::fixed << std::setprecision(3)
          << std::setw(8) << clip.Length() << std::setw(7) << audio_measure::Peak(samples)
          << std::setw(7) << audio_measure::Rms(samples);
    const std::size_t quarter = samples.size() / 4;
    for (int i = 0; i < 4; ++i) {
        table << std::setw(8) << std::setprecision(0)
              << audio_measure::MeasuredHz(samples.subspan(i * quarter, quarter));
    }
    table << '\n';
}

TEST(SoundFilesTest, WritesEveryClipForListening) {
    const std::filesystem::path folder = std::filesystem::path(GLIMBO_BINARY_DIR) / "sounds";
    std::filesystem::create_directories(folder);
    std::ofstream table(folder / "levels.txt");
    table << "name            seconds  peak   rms    Hz by quarter\n";
    const auto write = [&](std::string_view name, const engine::AudioClip& clip) {
        const auto path = folder / (std::string(name) + ".wav");
        WriteWav(path, clip);
        Describe(table, name, clip);
        EXPECT_EQ(std::filesystem::file_size(path), 44u + 2u * clip.FrameCount()) << name;
    };
    for (std::string_view name : SoundEffects::Names()) {
        write(name, *SoundLibrary::Clip(name));
    }
    write("music_normal", *MusicTracks::Normal());
    write("music_december", *MusicTracks::December());
}

}  // namespace
}  // namespace game
