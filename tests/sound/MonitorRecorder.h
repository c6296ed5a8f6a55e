#pragma once
// Records what an audio server's sink plays, by running `parec` on the sink's
// monitor for as long as the recorder lives: mono, 16 bit, 44.1 kHz. A fresh
// capture stream delivers its first samples only after a while, so one
// recorder is kept running for a whole group of checks.

#include <QProcess>

#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

class MonitorRecorder {
public:
    static constexpr int sampleRate = 44100;

    explicit MonitorRecorder(const std::string& monitorSource);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Runs the event loop until samples arrive, `parec` has ended (or never
    // started) or `maxMillis` have passed; true when the recording is under way.
    bool waitUntilRecording(int maxMillis);

    // Everything recorded so far, up to what `parec` has delivered by now.
    const std::vector<std::int16_t>& samples();

private:
    QProcess process_;
    std::vector<std::int16_t> samples_;
    QByteArray pendingBytes_;
};

}  // namespace soundtest
