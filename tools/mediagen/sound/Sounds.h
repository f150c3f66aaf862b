#pragma once
// The game's named sound clips and the synthesiser that makes each of them: interface clicks, the
// wooden tap of a placed piece, the completion fanfare and two sister background tracks that loop.
#include <string>
#include <vector>

#include "Wave.h"

namespace mediagen {

struct SoundClip {
    std::string id;    ///< the name the game plays it by ("btn_click")
    std::string file;  ///< relative to the asset folder; names may share a file
    float volume;      ///< the clip's playing volume, 0..1
    bool loop;         ///< background music loops
};

/// Every named clip, in the order the audio player's list holds them.
const std::vector<SoundClip>& SoundClips();
/// Distinct files of the clips, in first-use order.
std::vector<std::string> SoundFiles();
/// Synthesises the sound stored in `file` (one of SoundFiles()). Same file, same samples.
Wave SynthesizeSound(const std::string& file);

Wave SynthClick();
Wave SynthWoodTap();
Wave SynthFanfare();
/// A calm looping track; the last frame runs on into the first without a step.
Wave SynthMusic(unsigned seed, int rootMidi, double bpm, int bars);

}  // namespace mediagen
