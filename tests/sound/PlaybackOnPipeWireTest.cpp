// The program's own sounds through the real output on a PipeWire desktop
// without a sound card, with PipeWire's PulseAudio server running and
// without it: the creak and the shot are found in a recording of the sink,
// and the server names the stream as the desktop's sound settings show it,
// by the program's name and icon, as a game's.

#include "platform/sound/SdlSoundOutput.h"

#include "AudioServerCheck.h"
#include "EventLoopWait.h"
#include "PrivatePipeWire.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "WaveFinder.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace {

using namespace soundtest;

struct StreamName {
    std::string application;
    std::string icon;
    std::string role;
};

std::ostream& operator<<(std::ostream& out, const StreamName& name)
{
    return out << '"' << name.application << "\", icon \"" << name.icon << "\", role \"" << name.role << '"';
}

// The program's playing stream as PipeWire's own tools list it.
std::optional<StreamName> pipeWireStream(const PrivatePipeWire& server)
{
    for (const auto& value : QJsonDocument::fromJson(server.run("pw-dump", {})).array()) {
        const QJsonObject props = value.toObject()["info"].toObject()["props"].toObject();
        if (props["media.class"].toString() == QLatin1String("Stream/Output/Audio"))
            return StreamName{props["application.name"].toString().toStdString(),
                              props["application.icon_name"].toString().toStdString(),
                              props["media.role"].toString().toStdString()};
    }
    return std::nullopt;
}

// The same as a PulseAudio client (pavucontrol, GNOME's settings) sees it.
std::optional<StreamName> pulseStream(const PrivatePipeWire& server)
{
    const QString listing = QString::fromUtf8(server.run("pactl", {"list", "sink-inputs"}));
    const auto property = [&listing](const char* key) {
        const auto match = QRegularExpression(QString("^\\s*%1 = \"(.*)\"$").arg(QRegularExpression::escape(key)),
                                              QRegularExpression::MultilineOption)
                               .match(listing);
        return match.hasMatch() ? match.captured(1).toStdString() : std::string();
    };
    if (!listing.contains("Sink Input #"))
        return std::nullopt;
    return StreamName{property("application.name"), property("application.icon_name"), property("media.role")};
}

// Records the sink into a file, as long as it lives.
class SinkRecording {
public:
    SinkRecording(const PrivatePipeWire& server, std::filesystem::path file) : file_(std::move(file))
    {
        server.startClient(process_, "pw-record",
                           {"--target", PrivatePipeWire::sinkName, "-P", "{ stream.capture.sink = true }",
                            "--rate", "44100", "--channels", "2", "--channel-map", "stereo", "--format", "s16",
                            "--latency", "20ms",
                            QString::fromStdString(file_.string())});
    }
    ~SinkRecording() { finish(); }

    bool isUnderWay()
    {
        return waitFor([this] { return std::filesystem::exists(file_) && std::filesystem::file_size(file_) > 4410; },
                       15000);
    }

    std::vector<std::int16_t> finish()
    {
        if (process_.state() != QProcess::NotRunning) {
            // Told to stop, it writes the file's sizes before it ends.
            process_.terminate();
            process_.waitForFinished(5000);
        }
        return leftChannel(file_);
    }

    // A mono sound plays alike on both channels; PipeWire's own mixing down
    // to one would change every sample's level.
    static std::vector<std::int16_t> leftChannel(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto data = bytes.find("data");
        std::vector<std::int16_t> left;
        for (std::size_t at = data == std::string::npos ? bytes.size() : data + 8; at + 4 <= bytes.size(); at += 4)
            left.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at])
                                                     | (static_cast<std::uint8_t>(bytes[at + 1]) << 8)));
        return left;
    }

private:
    std::filesystem::path file_;
    QProcess process_;
};

class PlaybackOnPipeWire : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (!server_.start())
            GTEST_SKIP() << "no PipeWire can be started here (pipewire, wireplumber, pipewire-pulse, dbus-daemon)";
        runtime_.emplace("XDG_RUNTIME_DIR", server_.runtimeFolder().c_str());
        bus_.emplace("DBUS_SESSION_BUS_ADDRESS", server_.busAddress().c_str());
        pulse_.emplace("PULSE_SERVER", server_.pulseAddress().c_str());
        QCoreApplication::setApplicationName("Wiebold's Halloween");
    }

    void TearDown() override { QCoreApplication::setApplicationName("sound_tests"); }

    static std::string beside(const char* name)
    {
        return QCoreApplication::applicationDirPath().toStdString() + "/" + name;
    }

    bool withPulseServer() const { return GetParam(); }

    PrivatePipeWire server_{GetParam()};
    std::optional<ScopedEnvironment> runtime_, bus_, pulse_;
    TempFolder folder_;
};

TEST_P(PlaybackOnPipeWire, PlaysTheCreakAndTheShotOnAStreamNamedAfterTheProgram)
{
    const auto creak = readMono16Wave(beside("Creak.wav"));
    const auto shot = readMono16Wave(beside("shoot1.wav"));
    ASSERT_FALSE(creak.empty() || shot.empty()) << "the program's sounds lie beside the test";
    SinkRecording recording(server_, folder_.path() / "sink.wav");
    ASSERT_TRUE(recording.isUnderWay()) << "pw-record records nothing of the sink";
    waitMillis(2000);  // a brand-new sink holds up its first moments of sound

    testing::internal::CaptureStderr();
    // Open long enough for the server to be asked about the stream.
    platform::SdlSoundOutput output(std::chrono::seconds(30));
    output.play(beside("Creak.wav"));
    EXPECT_TRUE(waitFor([&] { return !output.isPlaying(); }, 15000)) << "the creak never ends";
    const auto onPipeWire = pipeWireStream(server_);
    const auto onPulse = withPulseServer() ? pulseStream(server_) : std::nullopt;
    output.play(beside("shoot1.wav"));
    EXPECT_TRUE(waitFor([&] { return !output.isPlaying(); }, 15000)) << "the shot never ends";
    waitMillis(500);  // the recording runs slightly behind
    const std::string written = testing::internal::GetCapturedStderr();
    const auto heard = recording.finish();
    keepRecording(std::string("pipewire-") + (withPulseServer() ? "with" : "without") + "-pulse", heard);

    EXPECT_TRUE(written.empty()) << written;
    EXPECT_EQ(WaveFinder(creak).starts(heard).size(), 1u) << "the creak is heard once";
    EXPECT_EQ(WaveFinder(shot).starts(heard).size(), 1u) << "the shot is heard once";
    ASSERT_TRUE(onPipeWire.has_value()) << "PipeWire lists no stream of the program";
    EXPECT_EQ(onPipeWire->application, "Wiebold's Halloween") << *onPipeWire;
    EXPECT_EQ(onPipeWire->role, "Game") << *onPipeWire;
    if (!withPulseServer()) {
        EXPECT_EQ(onPipeWire->icon, "wiebolds-halloween") << *onPipeWire;
    } else {
        // PipeWire keeps a PulseAudio client's icon with the client, where
        // the PulseAudio clients read it.
        ASSERT_TRUE(onPulse.has_value()) << "the PulseAudio server lists no stream of the program";
        EXPECT_EQ(onPulse->application, "Wiebold's Halloween") << *onPulse;
        EXPECT_EQ(onPulse->icon, "wiebolds-halloween") << *onPulse;
        EXPECT_EQ(onPulse->role, "game") << *onPulse;
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutItsPulseAudioServer, PlaybackOnPipeWire, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithPipeWirePulse" : "WithoutPipeWirePulse"; });

}  // namespace
