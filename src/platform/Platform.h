#pragma once
// The program's window onto the system: the virtual display and its windows,
// the clock, the random source, boxes and prompts, sound, the shell and the
// display mode. One instance per run of the program; everything on the event
// thread. Qt stays behind this header.

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/sound/SoundPlayer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Screen;
class PlatformImpl;
class Surroundings;

struct NamePromptResult {
    bool confirmed = false;
    std::string text;
};

// When the animated pictures are decoded. What any screen shows is the same
// either way; only the time it takes differs.
enum class PictureDecoding {
    Ahead,            // on a background thread from start-up on, or when first needed if sooner
    WhenFirstNeeded,  // each when its screen first needs it
    AtOnce,           // each as its screen is created
};

struct PlatformOptions {
    // The display as the system reports it; -1 takes the real primary monitor.
    int monitorWidth = -1;
    int monitorHeight = -1;
    int monitorFrequency = -1;
    bool refuseDisplayModes = false;  // answer every switch with a failure

    // The date the real clock gives as today for the whole run, whatever the
    // system says; the time of day runs on, the date never moves. None: the
    // system's date.
    std::optional<LocalDate> today;
    bool virtualClock = false;            // tests: time passes only when advanced
    LocalDateTime virtualStart{2004, 10, 20, 20, 0, 0, 0};
    bool fullScreen = true;               // the host window at start
    PictureDecoding pictureDecoding = PictureDecoding::Ahead;
    std::string settingsFolder;           // empty: beside the executable
    // Replaces the desktop's handler for opening a web or mail address.
    std::function<void(const std::string&)> shellOpen;
    // Tests: pictures, sound, display modes and the answers to boxes come
    // from here instead. None: the real ones.
    std::shared_ptr<Surroundings> surroundings;
};

class Platform {
public:
    Platform(int& argc, char** argv, PlatformOptions options = {});
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    Clock& clock();
    Random& random();

    void setApplicationTitle(const std::string& title);
    const std::string& applicationTitle() const;

    // --- display mode: 0 when the display now runs in the requested mode ---
    int setDisplayMode(int width, int height, int frequency);
    int displayFrequency() const;  // Hz, or -1 when it cannot be read
    int primaryDisplayWidth() const;
    int primaryDisplayHeight() const;

    // --- boxes; each returns when it has been closed ---
    void messageBox(const std::string& text);
    void errorBox(const std::string& text);  // adds the full stop itself
    // `accepts`, when given, refuses edits that would make the text one it
    // does not accept, as the user types or pastes; each refusal beeps and
    // shows `refusalHint` under the field until the next accepted edit.
    NamePromptResult namePrompt(const std::string& caption, const std::string& prompt,
                                const std::string& initialText,
                                std::function<bool(const std::string&)> accepts = {},
                                const std::string& refusalHint = {});

    // Starts playing a WAV file given by its bare name and returns at once.
    void playSound(const std::string& bareName, SoundMode mode);
    void shellOpen(const std::string& target);

    // Full path of a file kept beside the program (data.pac).
    std::string settingsFilePath(const std::string& fileName) const;

    // --- the frame ---
    void setMainWindow(Screen& screen);
    // Runs the main window's show step, then shows it.
    void showMainWindow();
    // Runs the event loop until the program ends; the program's exit status:
    // 1 when a close step failed at the end of the session (no box could say so).
    int exec();
    void quit();
    bool isEnding() const;

private:
    friend class PlatformAccess;  // the platform's own pieces, behind it
    std::unique_ptr<PlatformImpl> impl_;
};

}  // namespace platform
