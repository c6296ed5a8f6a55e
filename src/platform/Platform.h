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

// How a run of the program is set up. The world around it (the clock, the
// monitor, the pictures, sound, the desktop and whoever answers the boxes)
// is not set here but comes from its surroundings: the real ones, or a
// test's, in which time passes only when the test advances it.
struct PlatformOptions {
    // The date the real clock gives as today for the whole run, whatever the
    // system says; the time of day runs on, the date never moves. None: the
    // system's date.
    std::optional<LocalDate> today;
    bool fullScreen = true;               // the host window at start; else a window of the display's size
    std::string settingsFolder;           // empty: beside the executable
    // The world the run meets instead of the real one. None: the real one.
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
