#pragma once
// The start screen: the main window and menu. Its create step switches the
// display to 800 x 600 and its close step asks for the saved mode again.

#include "platform/Screen.h"
#include "start/DisplayMode.h"

class Program;

class TStartForm final : public platform::Screen {
public:
    explicit TStartForm(Program& program);

    void FormCreate();
    void FormClose();

private:
    Program& program_;
    SavedDisplayMode savedMode_;
};
