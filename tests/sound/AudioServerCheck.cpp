/*
 * Decides whether listening tests may run by asking pactl for the default sink and comparing it
 * with the private one. No answer and a foreign sink both yield a reason to skip, while an empty
 * string means go ahead. Recordings are kept only on request, through an environment variable.
 */
#include "AudioServerCheck.h"

#include "WaveBytes.h"

#include <QProcess>
#include <QRegularExpression>

namespace soundtest {
namespace {

// The default sink's name as the audio server tells it, or "" when no server
// answers.
std::string defaultSink()
{
    QProcess pactl;
    pactl.start("pactl", {"info"});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return {};
    // The multiline option lets ^ and $ match at each line of the pactl output, so "Default Sink:
    // wh_null" is found among the others and gives "wh_null".
    const auto match = QRegularExpression("^Default Sink: (\\S+)$", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(pactl.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

}  // namespace

std::string whyNotListening()
{
    const auto sink = defaultSink();
    if (sink == privateSinkName)
        return {};
    return (sink.empty() ? std::string("no PulseAudio server answers")
                         : "the default sink is \"" + sink + "\", not the private null sink")
           + "; run the tests under tests/support/pulse-null-sink.sh";
}

std::string privateSinkMonitor()
{
    return std::string(privateSinkName) + ".monitor";
}

void keepRecording(const std::string& name, std::span<const std::int16_t> samples)
{
    const QByteArray folder = qgetenv("WH_SOUND_RECORDINGS");
    if (folder.isEmpty())
        return;
    writeFile(std::filesystem::path(folder.toStdString()) / (name + ".wav"),
              pcm16Wave({samples.begin(), samples.end()}));
}

}  // namespace soundtest
