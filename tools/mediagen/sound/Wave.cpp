/*
 * Mixes interleaved float samples, levels them and writes them out as a 16-bit WAV. Sums may pass
 * 1 while sounds are being added, and ToWav cuts off whatever is still outside -1..1, so Normalize
 * belongs after the last Add and before Save. Save takes its bytes from ToWav.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace mediagen {

void Wave::Add(size_t frame, int channel, float value, bool wrap) {
    size_t n = frames();
    if (frame >= n) {
        if (!wrap) return;
        frame %= n;
    }
    data_[frame * channels_ + channel] += value;
}

void Wave::Normalize(float peak) {
    float loudest = 0;
    for (float v : data_) loudest = std::max(loudest, std::fabs(v));
    // A silent or empty wave stays as it is; dividing by its zero peak would spoil the samples.
    if (loudest <= 0) return;
    float k = peak / loudest;
    for (float& v : data_) v *= k;
}

std::vector<uint8_t> Wave::ToWav() const {
    uint32_t bytes = static_cast<uint32_t>(data_.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + bytes);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 44 header bytes - 8 = 36.
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels_));
    u32(kRate);
    u32(kRate * channels_ * 2);
    u16(static_cast<uint16_t>(channels_ * 2));
    u16(16);
    tag("data");
    u32(bytes);
    for (float v : data_) {
        // 1.0 becomes 32767 and -1.0 becomes -32767, so -32768 is not produced.
        long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    return out;
}

void Wave::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::string tmp = file.string() + ".part";
    {
        std::vector<uint8_t> bytes = ToWav();
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    // The block above has closed the stream, so its buffer is flushed before the file takes its
    // final name.
    std::filesystem::rename(tmp, file);
}

}  // namespace mediagen
