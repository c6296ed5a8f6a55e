#pragma once
// Whether the tests may listen: only with the test run's private audio server
// (tests/support/pulse-null-sink.sh), whose null sink nobody hears. On any
// other machine the listening tests skip, so they never play on a user's
// speakers.

#include <cstdint>
#include <span>
#include <string>

namespace soundtest {

// The private null sink's name.
inline const char* const privateSinkName = "wh_null";

// Why listening is not possible here, or "" when the default sink is the
// private null sink.
std::string whyNotListening();

// The monitor source that records the private null sink.
std::string privateSinkMonitor();

// Writes `samples` (the recorder's mono 44.1 kHz) as `name`.wav into the
// folder that WH_SOUND_RECORDINGS names, for listening and measuring; does
// nothing without it.
void keepRecording(const std::string& name, std::span<const std::int16_t> samples);

}  // namespace soundtest
