#pragma once
// The start screen: the main window and menu. Its create step switches the
// display to 800 x 600 and its close step asks for the saved mode again.

#include "platform/Screen.h"
#include "start/DisplayMode.h"

#include <memory>

namespace platform {
class ProfileFile;
}

class Program;

class TStartForm final : public platform::Screen {
public:
    explicit TStartForm(Program& program);
    ~TStartForm() override;

    void FormCreate();
    void FormClose();

    // data.pac, from the create step to the close step; the game screen's
    // show and close steps use it in between.
    std::unique_ptr<platform::ProfileFile> SettingsFile;

private:
    Program& program_;
    SavedDisplayMode savedMode_;
};
