#include "MonitorRecorder.h"

#include "EventLoopWait.h"

namespace soundtest {

MonitorRecorder::MonitorRecorder(const std::string& monitorSource)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A short capture latency keeps the recording close behind real time.
    process_.start("parec", {"--device=" + QString::fromStdString(monitorSource), "--raw",
                             "--format=s16le", "--channels=1",
                             "--rate=" + QString::number(sampleRate), "--latency-msec=20"});
    // Each delivery is a look at how far behind the recording is.
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { collect(); });
}

MonitorRecorder::~MonitorRecorder()
{
    process_.kill();
    process_.waitForFinished(5000);
}

bool MonitorRecorder::waitUntilRecording(int maxMillis)
{
    waitFor([this] { return !samples().empty() || process_.state() == QProcess::NotRunning; },
            maxMillis);
    return !samples().empty();
}

const std::vector<std::int16_t>& MonitorRecorder::samples()
{
    // Whatever `parec` has written is taken now, not only what the event loop
    // has collected: on a busy machine the event thread falls behind, and the
    // recording's length must tell how far the sink has played at this moment.
    while (process_.waitForReadyRead(0)) {
    }
    collect();
    return samples_;
}

qint64 MonitorRecorder::lagMillis()
{
    samples();
    if (!begun_)
        return 0;
    const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *begun_).count();
    return played - static_cast<qint64>(samples_.size()) * 1000 / sampleRate;
}

void MonitorRecorder::collect()
{
    pendingBytes_ += process_.readAllStandardOutput();
    const auto whole = pendingBytes_.size() / 2;
    for (qsizetype i = 0; i < whole; ++i) {
        const auto low = static_cast<std::uint8_t>(pendingBytes_[2 * i]);
        const auto high = static_cast<std::uint8_t>(pendingBytes_[2 * i + 1]);
        samples_.push_back(static_cast<std::int16_t>(low | (high << 8)));
    }
    pendingBytes_.remove(0, whole * 2);
    if (samples_.empty())
        return;
    const auto recorded = std::chrono::microseconds(static_cast<qint64>(samples_.size()) * 1000000 / sampleRate);
    const auto begun = Clock::now() - recorded;
    if (!begun_ || begun < *begun_)
        begun_ = begun;
}

}  // namespace soundtest
