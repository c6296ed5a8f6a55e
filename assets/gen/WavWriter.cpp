/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples, with every number passing
 * through putLittleEndian.
 */
#include "WavWriter.h"

#include <stdexcept>

namespace artgen {

namespace {

void putLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

QByteArray WavWriter::encode(const std::vector<std::int16_t>& samples)
{
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataSize = static_cast<quint32>(samples.size() * kBytesPerSample);
    QByteArray out("RIFF");
    // RIFF counts only what follows this field: 36 more header bytes plus the samples, so 100
    // samples give 236.
    putLittleEndian(out, 36 + dataSize, 4);
    out.append("WAVEfmt ");
    putLittleEndian(out, 16, 4);  // size of the format chunk
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, kSampleRate, 4);
    putLittleEndian(out, kSampleRate * kChannels * kBytesPerSample, 4);
    putLittleEndian(out, kChannels * kBytesPerSample, 2);
    putLittleEndian(out, 8 * kBytesPerSample, 2);
    out.append("data");
    putLittleEndian(out, dataSize, 4);
    // The cast keeps the two's-complement bits: -2 becomes 0xfffe and is stored as fe, ff.
    for (std::int16_t sample : samples)
        putLittleEndian(out, static_cast<quint16>(sample), 2);
    return out;
}

}  // namespace artgen
