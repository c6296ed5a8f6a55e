#pragma once
// Writes sounds as 16-bit PCM WAV files, mono, 44100 samples a second.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace artgen {

class WavWriter {
public:
    static constexpr int kSampleRate = 44100;

    static QByteArray encode(const std::vector<std::int16_t>& samples);
};

}  // namespace artgen
