#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "../core/Rng.h"

namespace mediagen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRate = Wave::kRate;

double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

enum class Voice { Piano, Pad, Bass, Bell, Brass };

// One note, added into the wave from `start` seconds for `length` seconds plus its release.
// In a loop the release runs on past the end into the start, so the seam hears no cut.
void Note(Wave& w, double start, double length, double midi, float amp, Voice voice, float pan, bool wrap) {
    double f = MidiHz(midi);
    double release = voice == Voice::Pad     ? 1.6
                     : voice == Voice::Bass  ? 0.25
                     : voice == Voice::Brass ? 0.12
                                             : 0.5;
    double attack = voice == Voice::Pad ? 1.1 : voice == Voice::Brass ? 0.03 : 0.004;
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>((length + release) * kRate);
    float left = amp * std::sqrt(0.5f * (1 - pan)), right = amp * std::sqrt(0.5f * (1 + pan));
    for (size_t i = 0; i < count; ++i) {
        double t = i / kRate;
        double env = std::min(1.0, t / attack);
        if (t > length) env *= std::max(0.0, 1 - (t - length) / release);
        double s = 0;
        switch (voice) {
            case Voice::Piano: {
                // A soft electric piano: a sine with a fading bell-like modulator.
                double mod = 1.1 * std::exp(-t * 5) * std::sin(kTwoPi * f * t);
                s = std::sin(kTwoPi * f * t + mod) * std::exp(-t * 1.4) +
                    0.25 * std::sin(kTwoPi * 2 * f * t) * std::exp(-t * 3);
                break;
            }
            case Voice::Pad: {
                double trem = 1 + 0.12 * std::sin(kTwoPi * 0.23 * t);
                s = trem *
                    (std::sin(kTwoPi * f * 0.997 * t) + std::sin(kTwoPi * f * 1.003 * t) +
                     0.3 * std::sin(kTwoPi * 2 * f * t) + 0.12 * std::sin(kTwoPi * 3 * f * t)) /
                    2.4;
                break;
            }
            case Voice::Bass:
                s = (std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t)) *
                    (0.55 + 0.45 * std::exp(-t * 2.5));
                break;
            case Voice::Bell:
                s = (std::sin(kTwoPi * f * t) * std::exp(-t * 2.2) +
                     0.5 * std::sin(kTwoPi * 2.76 * f * t) * std::exp(-t * 4) +
                     0.25 * std::sin(kTwoPi * 5.4 * f * t) * std::exp(-t * 7));
                break;
            case Voice::Brass: {
                double vib = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t * 3);
                double bright = 0.55 + 0.45 * std::min(1.0, t / 0.08);
                for (int k = 1; k <= 8; ++k)
                    s += std::pow(bright, k - 1) * std::sin(kTwoPi * k * f * vib * t) / k;
                s *= 0.55;
                break;
            }
        }
        float v = static_cast<float>(s * env);
        w.Add(first + i, 0, v * left, wrap);
        if (w.channels() > 1) w.Add(first + i, 1, v * right, wrap);
    }
}

// A small Schroeder reverb. For a loop the signal runs through twice and the second pass is
// kept, so the tail of the last bar already sounds under the first.
void Reverb(Wave& w, float mix, bool loop) {
    const int combs[4] = {1557, 1617, 1491, 1422};
    const int allpasses[2] = {225, 556};
    size_t n = w.frames();
    for (int ch = 0; ch < w.channels(); ++ch) {
        int spread = ch * 23;
        std::vector<std::vector<float>> comb(4), ap(2);
        for (int k = 0; k < 4; ++k) comb[k].assign(combs[k] + spread, 0.0f);
        for (int k = 0; k < 2; ++k) ap[k].assign(allpasses[k] + spread, 0.0f);
        std::vector<size_t> ci(4, 0), ai(2, 0);
        std::vector<float> wet(n);
        int passes = loop ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (size_t i = 0; i < n; ++i) {
                float in = w.At(i, ch) * 0.25f, out = 0;
                for (int k = 0; k < 4; ++k) {
                    float y = comb[k][ci[k]];
                    comb[k][ci[k]] = in + y * 0.80f;
                    ci[k] = (ci[k] + 1) % comb[k].size();
                    out += y;
                }
                for (int k = 0; k < 2; ++k) {
                    float y = ap[k][ai[k]];
                    ap[k][ai[k]] = out + y * 0.5f;
                    ai[k] = (ai[k] + 1) % ap[k].size();
                    out = y - out * 0.5f;
                }
                wet[i] = out;
            }
        for (size_t i = 0; i < n; ++i) w.At(i, ch) += wet[i] * mix;
    }
}

// Chords as scale degrees of the major key: (semitone of the root, minor?).
struct Chord {
    int root;
    bool minor;
};

}  // namespace

const std::vector<SoundClip>& SoundClips() {
    static const std::vector<SoundClip> clips = {
        {"btn_click", "sounds/btn_click.wav", 0.8f, false},
        {"piece_down", "sounds/piece_down.wav", 1.0f, false},
        {"game_clear", "sounds/game_clear.wav", 0.9f, false},
        {"bkg_music", "sounds/bkg_music.wav", 0.55f, true},
        {"HomeBackground", "sounds/bkg_music.wav", 0.55f, true},
        {"GameBackground", "sounds/game_music.wav", 0.5f, true},
    };
    return clips;
}

std::vector<std::string> SoundFiles() {
    std::vector<std::string> files;
    for (const SoundClip& c : SoundClips())
        if (std::find(files.begin(), files.end(), c.file) == files.end()) files.push_back(c.file);
    return files;
}

Wave SynthesizeSound(const std::string& file) {
    if (file == "sounds/btn_click.wav") return SynthClick();
    if (file == "sounds/piece_down.wav") return SynthWoodTap();
    if (file == "sounds/game_clear.wav") return SynthFanfare();
    if (file == "sounds/bkg_music.wav") return SynthMusic(11, 53, 84, 24);   // F major
    if (file == "sounds/game_music.wav") return SynthMusic(29, 50, 78, 24);  // D major, a little slower
    throw std::runtime_error("no synthesiser for " + file);
}

Wave SynthClick() {
    // A soft, short tick: a falling sine blip over a breath of filtered noise.
    Wave w(1, static_cast<size_t>(0.07 * kRate));
    Rng rng(5);
    double phase = 0;
    float noise = 0;
    for (size_t i = 0; i < w.frames(); ++i) {
        double t = i / kRate;
        double f = 900 + 1400 * std::exp(-t * 90);
        phase += kTwoPi * f / kRate;
        noise = noise * 0.6f + (rng.Unit() * 2 - 1) * 0.4f;
        double env = std::min(1.0, t / 0.0015) * std::exp(-t * 85);
        w.At(i, 0) = static_cast<float>((std::sin(phase) * 0.8 + noise * 0.35 * std::exp(-t * 300)) * env);
    }
    w.Normalize(0.5f);
    return w;
}

Wave SynthWoodTap() {
    // A piece set down on a wooden table: a few damped body modes and a short knock of noise.
    Wave w(1, static_cast<size_t>(0.2 * kRate));
    Rng rng(9);
    const double modes[4][3] = {{190, 28, 1.0}, {410, 45, 0.6}, {980, 80, 0.35}, {2150, 140, 0.18}};
    float lp = 0;
    for (size_t i = 0; i < w.frames(); ++i) {
        double t = i / kRate, s = 0;
        for (const auto& m : modes) s += m[2] * std::sin(kTwoPi * m[0] * t) * std::exp(-t * m[1]);
        lp = lp * 0.75f + (rng.Unit() * 2 - 1) * 0.25f;
        s += 0.6 * lp * std::exp(-t * 220);
        w.At(i, 0) = static_cast<float>(s * std::min(1.0, t / 0.0008));
    }
    w.Normalize(0.7f);
    return w;
}

Wave SynthFanfare() {
    // A bright rising call that opens into a held major chord with sparkles above it.
    Wave w(2, static_cast<size_t>(2.3 * kRate));
    const int root = 72;  // C5
    const double call[4][2] = {{0.0, 0}, {0.14, 4}, {0.28, 7}, {0.42, 12}};
    for (const auto& n : call) Note(w, n[0], 0.12, root + n[1], 0.5f, Voice::Brass, 0.0f, false);
    for (int k : {0, 4, 7, 12}) Note(w, 0.58, 1.2, root + k - 12, 0.3f, Voice::Brass, (k - 6) / 14.0f, false);
    Note(w, 0.58, 1.1, root - 24, 0.4f, Voice::Bass, 0, false);
    Rng rng(3);
    for (int i = 0; i < 9; ++i) {
        int step = rng.Pick(std::vector<int>{12, 16, 19, 24, 28});
        Note(w, 0.62 + i * 0.09, 0.3, root + step, 0.18f, Voice::Bell, rng.Range(-0.7f, 0.7f), false);
    }
    Reverb(w, 0.25f, false);
    // The reverb tail is cut softly at the end of the clip.
    for (size_t i = 0; i < w.frames(); ++i) {
        double t = i / kRate;
        float fade = static_cast<float>(std::clamp((2.3 - t) / 0.35, 0.0, 1.0));
        for (int ch = 0; ch < 2; ++ch) w.At(i, ch) *= fade;
    }
    w.Normalize(0.8f);
    return w;
}

Wave SynthMusic(unsigned seed, int rootMidi, double bpm, int bars) {
    double beat = 60.0 / bpm, bar = 4 * beat;
    // The loop holds a whole number of frames per beat, so bars line up exactly on the seam.
    size_t beatFrames = static_cast<size_t>(std::lround(beat * kRate));
    beat = beatFrames / kRate;
    bar = 4 * beat;
    Wave w(2, beatFrames * 4 * bars);
    Rng rng(seed);
    const std::vector<Chord> verse = {{0, false}, {9, true}, {5, false}, {7, false}};
    const std::vector<Chord> bridge = {{5, false}, {7, false}, {4, true}, {9, true}};
    const int major[] = {0, 2, 4, 5, 7, 9, 11};
    const int penta[] = {0, 2, 4, 7, 9};
    int melody = 2;  // index into the pentatonic ladder, two octaves wide
    for (int b = 0; b < bars; ++b) {
        int section = (b / 8) % 3;
        const Chord& ch = (section == 1 ? bridge : verse)[b % 4];
        double t0 = b * bar;
        int r = rootMidi + ch.root;
        int third = ch.minor ? 3 : 4;
        // Pad: the chord held across the bar.
        for (int k : {0, third, 7, 11 - (ch.minor ? 1 : 0)})
            Note(w, t0, bar * 0.98, r + k + 12 - 12, 0.07f, Voice::Pad, (k - 5) / 12.0f, true);
        // Bass on the first and third beats.
        Note(w, t0, beat * 1.8, r - 12, 0.28f, Voice::Bass, 0, true);
        Note(w, t0 + 2 * beat, beat * 1.6, r - 12 + (b % 2 ? 7 : 0), 0.22f, Voice::Bass, 0, true);
        // Piano arpeggio in eighths.
        const int arp[8] = {0, 7, 12, third + 12, 19, third + 12, 12, 7};
        for (int e = 0; e < 8; ++e)
            Note(w, t0 + e * beat / 2, beat * 0.9, r + arp[e], 0.10f + (e == 0 ? 0.03f : 0), Voice::Piano,
                 (e % 2 ? 0.35f : -0.35f), true);
        // Melody: a gentle walk on the pentatonic scale, resting now and then, ending phrases long.
        if (section != 0 || b >= 2) {
            const double rhythms[3][4] = {{0, 1, 2, 3}, {0, 1.5, 2, 3}, {0, 2, 2.5, 3}};
            const auto& rhythm = rhythms[rng.Int(0, 2)];
            for (int k = 0; k < 4; ++k) {
                if (b % 4 == 3 && k > 1) break;  // breathe at the end of each phrase
                if (rng.Chance(0.15f)) continue;
                melody = std::clamp(melody + rng.Int(-2, 2), 0, 9);
                int pitch = rootMidi + 24 + 12 * (melody / 5) + penta[melody % 5];
                double len = (k == 3 ? 1.0 : (k + 1 < 4 ? rhythm[k + 1] - rhythm[k] : 1.0)) * beat;
                if (b % 4 == 3 && k == 1) len = beat * 2.5;
                Note(w, t0 + rhythm[k] * beat, len * 0.95, pitch, 0.12f, Voice::Bell, 0.15f, true);
            }
        }
        (void)major;
    }
    Reverb(w, 0.3f, true);
    w.Normalize(0.7f);
    return w;
}

}  // namespace mediagen
