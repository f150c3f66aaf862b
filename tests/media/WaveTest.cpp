// The WAV writer must produce files the audio decoder reads back exactly, and the synthesised
// clips must not change from one build to the next.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "mediagen/sound/Sounds.h"
#include "mediagen/sound/Wave.h"

using mediagen::Wave;

namespace {

// Lets SDL decode the written WAV bytes and compares format, length and chosen samples, then
// checks how Add treats positions past the end and that a clip synthesised twice gives equal
// bytes.
TEST(Wave, DecoderReadsBackWhatWasWritten) {
    struct Case {
        int channels;
        size_t frames;
    };
    for (Case c : {Case{1, 1}, Case{1, 441}, Case{2, 1000}}) {
        Wave w(c.channels, c.frames);
        // The remainder runs from 0 to 18, so the samples lie between -1 and 1.
        for (size_t i = 0; i < c.frames; ++i)
            for (int ch = 0; ch < c.channels; ++ch) w.At(i, ch) = ((i * 7 + ch * 3) % 19) / 9.0f - 1.0f;
        w.At(0, 0) = 2.0f;  // out of range: clamped, not wrapped round
        std::vector<uint8_t> bytes = w.ToWav();
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // The argument 1 makes SDL close the stream itself; the decoded samples are a separate
        // buffer, which SDL_FreeWAV releases.
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec,
                                 &buffer, &length),
                  nullptr)
            << SDL_GetError();
        EXPECT_EQ(spec.channels, c.channels);
        EXPECT_EQ(spec.freq, Wave::kRate);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        ASSERT_EQ(length, c.frames * c.channels * 2);
        auto* s = reinterpret_cast<int16_t*>(buffer);
        EXPECT_EQ(s[0], 32767);
        if (c.frames > 5) {
            // Channels are interleaved, so frame 5 of channel 0 sits at 5 * channels; 35 % 19 = 16
            // gives about 0.778, stored as 25485.
            EXPECT_EQ(s[5 * c.channels], static_cast<int16_t>(std::lround((35 % 19 / 9.0f - 1.0f) * 32767)));
        }
        SDL_FreeWAV(buffer);
    }
}

TEST(Wave, AddingPastTheEndWrapsOnlyWhenAsked) {
    Wave w(1, 10);
    w.Add(12, 0, 0.5f, false);
    // With 10 frames, position 13 wraps to frame 3, while the unwrapped write to 12 is dropped and
    // leaves frame 2 at zero.
    w.Add(13, 0, 0.25f, true);
    EXPECT_EQ(w.At(2, 0), 0.0f);
    EXPECT_EQ(w.At(3, 0), 0.25f);
}

TEST(Wave, ClipsAreTheSameEveryTime) {
    for (auto synth : {&mediagen::SynthClick, &mediagen::SynthWoodTap}) {
        EXPECT_EQ(synth().ToWav(), synth().ToWav());
    }
    EXPECT_THROW(mediagen::SynthesizeSound("sounds/unknown.wav"), std::runtime_error);
}

}  // namespace
