#pragma once
// Decides, from its header alone, whether a WAV file is one our sound output
// can play. The output's loader never finishes on some broken files (a short
// data chunk, an odd-sized chunk before the samples) and would then count as
// "still playing" for ever, so such files are turned away before playing.

#include <filesystem>

namespace platform {

// True for an uncompressed PCM WAV file (8, 16, 24 or 32 bits, 1 to 8
// channels) whose format chunk comes before a non-empty sample chunk that lies
// wholly inside the file and holds whole sample frames. False for anything
// else, a missing or unreadable file included. Never throws.
bool isPlayableWaveFile(const std::filesystem::path& file);

}  // namespace platform
