#pragma once
// The game screen: the ghost hunt with its time and points displays, the ten
// ghosts, the three picture buttons and the panel with the best hunters.

#include "platform/Screen.h"
#include "shooter/BestHunters.h"
#include "shooter/Hunt.h"

#include <memory>

namespace platform {
class ProfileFile;
}

class Program;

class TForm1 final : public platform::Screen {
public:
    // `settingsFile` is the start screen's data.pac, open from that screen's
    // create step to its close step; this screen's show and close steps come
    // in between.
    TForm1(Program& program, const std::unique_ptr<platform::ProfileFile>& settingsFile);

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormKeyDown(int keyCode);
    void Timer1Timer();
    void hase1MouseDown(const platform::MouseEvent& press);
    void Image1MouseDown(const platform::MouseEvent& press);
    void Image2MouseDown(const platform::MouseEvent& press);
    void Image3MouseDown(const platform::MouseEvent& press);

    Hunt& hunt() { return *hunt_; }

private:
    void wireHandlers();

    const std::unique_ptr<platform::ProfileFile>& settingsFile_;
    // Made once the elements they work on are there.
    std::unique_ptr<BestHunters> bestHunters_;
    std::unique_ptr<Hunt> hunt_;
};
