#pragma once
// Records what an audio server's sink plays, by running `parec` on the sink's
// monitor for as long as the recorder lives: mono, 16 bit, 44.1 kHz. A fresh
// capture stream delivers its first samples only after a while, so one
// recorder is kept running for a whole group of checks.

#include <QProcess>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundtest {

class MonitorRecorder {
public:
    static constexpr int sampleRate = 44100;
    // The server renders a little ahead of time, further while nothing
    // plays, and renders that stretch again when a sound comes: a sound may
    // begin this many samples before where the recording ended at its request.
    static constexpr std::size_t renderedAhead = sampleRate / 10;

    explicit MonitorRecorder(const std::string& monitorSource);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Runs the event loop until samples arrive, `parec` has ended (or never
    // started) or `maxMillis` have passed; true when the recording is under way.
    bool waitUntilRecording(int maxMillis);

    // Everything recorded so far, up to what `parec` has delivered by now.
    const std::vector<std::int16_t>& samples();

    // How far the recording is behind the sink at this moment, in
    // milliseconds. The sink plays on the real clock; on a busy machine what
    // it played reaches the recorder late, by however long the audio server
    // and `parec` were held up. The recording counts as begun when it lagged
    // least, so this is never below what it really lags.
    qint64 lagMillis();

private:
    using Clock = std::chrono::steady_clock;

    void collect();

    QProcess process_;
    std::vector<std::int16_t> samples_;
    QByteArray pendingBytes_;
    // The earliest moment the recording's first sample can have been played.
    std::optional<Clock::time_point> begun_;
};

}  // namespace soundtest
