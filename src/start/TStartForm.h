#pragma once
// The start screen: the main window and menu. Its create step switches the
// display to 800 x 600 and opens data.pac, its show step brings the info
// dialog at the very first start, its close step asks for the saved display
// mode again. Behind whatever is open over it, its thunderstorm goes on.

#include "platform/Screen.h"
#include "start/DisplayMode.h"

#include <memory>

namespace platform {
class ProfileFile;
}

class Program;
class Thunderstorm;

class TStartForm final : public platform::Screen {
public:
    explicit TStartForm(Program& program);
    ~TStartForm() override;

    void FormCreate();
    void FormShow();
    void FormClose();

    void Timer1Timer();
    void Timer2Timer();

    // The four buttons, named as StartFormDescription.h tells.
    void Image1MouseDown(const platform::MouseEvent& event);
    void Image2MouseDown(const platform::MouseEvent& event);
    void Image3MouseDown(const platform::MouseEvent& event);
    void Image4MouseDown(const platform::MouseEvent& event);

    // data.pac, from the create step to the close step; the game screen's
    // show and close steps use it in between.
    std::unique_ptr<platform::ProfileFile> SettingsFile;

private:
    void buildElements();
    void attachHandlers();

    Program& program_;
    SavedDisplayMode savedMode_;
    std::unique_ptr<Thunderstorm> thunderstorm_;
};
