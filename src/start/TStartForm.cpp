#include "start/TStartForm.h"

#include "main/Program.h"
#include "platform/Platform.h"
#include "platform/profile/ProfileFile.h"

namespace {

platform::Screen::Options startOptions()
{
    platform::Screen::Options options;
    options.name = "StartForm";
    options.caption = kApplicationTitle;
    options.centreOnFirstShow = false;  // the create step's place is final
    return options;
}

}  // namespace

TStartForm::TStartForm(Program& program)
    : Screen(program.platform, startOptions()), program_(program)
{
    setSteps({.create = [this] { FormCreate(); }, .show = {}, .close = [this] { FormClose(); }, .keyDown = {}});
}

TStartForm::~TStartForm() = default;

void TStartForm::FormCreate()
{
    if (switchToProgramMode(platform(), savedMode_) != 0)
        close();  // not yet the main window: runs the close step and nothing else
    setBounds(0, 0, 800, 600);
    SettingsFile = std::make_unique<platform::ProfileFile>(platform().settingsFilePath("data.pac"));
}

void TStartForm::FormClose()
{
    restoreDisplayMode(platform(), savedMode_);
    SettingsFile.reset();
}
