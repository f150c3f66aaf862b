// The clips the game plays by name, as the build generated them: present, loadable, of a sensible
// length, and the music loops without a step at the seam.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/media/MediaLists.h"

namespace {

const std::filesystem::path kAssets = JIGSAW_ASSET_DIR;

// Samples are interleaved, so a frame is one sample per channel. A default Pcm has no channels and
// no rate, and both methods answer 0 for it instead of dividing by zero.
struct Pcm {
    int channels = 0, rate = 0;
    std::vector<int16_t> samples;
    size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

// Only signed 16-bit little-endian data is taken. A file that does not load or has another format
// gives an empty Pcm, which the tests catch by asserting on frames().
Pcm LoadWav(const std::filesystem::path& file) {
    Pcm pcm;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return pcm;
    if (spec.format == AUDIO_S16LSB) {
        pcm.channels = spec.channels;
        pcm.rate = spec.freq;
        auto* s = reinterpret_cast<int16_t*>(buffer);
        // length counts bytes and a sample takes two, hence the half. The samples are copied, so
        // the SDL buffer can be freed right after.
        pcm.samples.assign(s, s + length / 2);
    }
    SDL_FreeWAV(buffer);
    return pcm;
}

// The result points into the list passed in and is valid only as long as that list lives
// unchanged.
const jigsaw::SoundEntry* Find(const std::vector<jigsaw::SoundEntry>& list, const std::string& id) {
    for (const auto& s : list)
        if (s.id == id) return &s;
    return nullptr;
}

struct ClipCase {
    const char* id;
    double minSeconds, maxSeconds;
    bool loop;
};

TEST(GeneratedSounds, EveryClipTheGamePlaysExistsLoadsAndHasItsLength) {
    auto sounds = jigsaw::MediaLists::LoadSounds(kAssets / "sounds.json");
    const ClipCase cases[] = {
        {"btn_click", 0.02, 0.2, false}, {"piece_down", 0.05, 0.4, false},  {"game_clear", 1.5, 3.0, false},
        {"bkg_music", 60, 120, true},    {"HomeBackground", 60, 120, true}, {"GameBackground", 60, 120, true},
    };
    for (const auto& c : cases) {
        // Looked up by id, so the order of the list does not matter and further clips in it are
        // not an error here.
        const auto* entry = Find(sounds, c.id);
        ASSERT_NE(entry, nullptr) << c.id;
        EXPECT_EQ(entry->loop, c.loop) << c.id;
        EXPECT_GT(entry->volume, 0.0f) << c.id;
        Pcm pcm = LoadWav(kAssets / entry->file);
        ASSERT_GT(pcm.frames(), 0u) << entry->file;
        EXPECT_GE(pcm.seconds(), c.minSeconds) << c.id;
        EXPECT_LE(pcm.seconds(), c.maxSeconds) << c.id;
        int16_t loudest = 0;
        for (int16_t s : pcm.samples) loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(s)));
        // Peak level over all channels; 3000 is about a ninth of full scale down from the top at
        // 32767, or roughly 9 percent.
        EXPECT_GT(loudest, 3000) << c.id << " is audible";
        EXPECT_LT(loudest, 32767) << c.id << " does not clip";
    }
}

TEST(GeneratedSounds, MusicRunsOnFromItsLastFrameIntoItsFirst) {
    auto sounds = jigsaw::MediaLists::LoadSounds(kAssets / "sounds.json");
    for (const auto& entry : sounds) {
        // Clips that play once have no seam to check.
        if (!entry.loop) continue;
        Pcm pcm = LoadWav(kAssets / entry.file);
        ASSERT_GT(pcm.frames(), 1000u) << entry.file;
        // How far the music moves per sample around the seam: its last and first two seconds.
        size_t window = std::min<size_t>(pcm.frames() / 2, static_cast<size_t>(pcm.rate) * 2);
        for (int ch = 0; ch < pcm.channels; ++ch) {
            std::vector<int> steps;
            // Compares a frame with the one before it in the same channel, so i must be at least
            // 1. The first loop starts there, and the second starts no earlier than the middle of
            // the clip.
            auto step = [&](size_t i) {
                return std::abs(pcm.samples[i * pcm.channels + ch] -
                                pcm.samples[(i - 1) * pcm.channels + ch]);
            };
            for (size_t i = 1; i < window; ++i) steps.push_back(step(i));
            for (size_t i = pcm.frames() - window; i < pcm.frames(); ++i) steps.push_back(step(i));
            // Takes the 99th percentile, not the maximum, so a few sharp attacks cannot raise the
            // limit. nth_element puts that one value in its sorted place without sorting the rest:
            // of 1000 steps, index 990.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            int typical = steps[steps.size() * 99 / 100];
            // When the clip loops, the first frame follows the last, so this is the step a
            // listener gets at the wrap.
            int seam = std::abs(pcm.samples[ch] - pcm.samples[(pcm.frames() - 1) * pcm.channels + ch]);
            // A cut would jump by far more than the music itself moves from one sample to the next.
            EXPECT_LE(seam, typical) << entry.file << " channel " << ch;
        }
    }
}

}  // namespace
