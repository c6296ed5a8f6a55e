/*
 * Runs the main menu: it switches the display mode, opens the settings file and brings up the
 * other screens when their pictures are pressed. The constructor adds the elements before it
 * attaches handlers, as these are looked up by name. The create step fills savedMode_ and
 * SettingsFile, and the close step uses the one and drops the other. Two timers drive the
 * thunderstorm, one drawing for a flash and one ending it.
 */
#include "start/TStartForm.h"

#include "kal/DateRule.h"
#include "main/Program.h"
#include "platform/DescribedElement.h"
#include "platform/Platform.h"
#include "platform/profile/ProfileFile.h"
#include "shooter/TForm1.h"
#include "shooter2/TForm2.h"
#include "start/StartFormDescription.h"
#include "start/Thunderstorm.h"

namespace {

constexpr const char* kSettingsSection = "settings";
constexpr const char* kInfoShownKey = "info";

}  // namespace

TStartForm::TStartForm(Program& program)
    : Screen(program.platform, StartFormDescription::window()), program_(program)
{
    // Timer1 counts from here on, before the create step runs.
    buildElements();
    attachHandlers();
    setSteps({.create = [this] { FormCreate(); },
              .show = [this] { FormShow(); },
              .close = [this] { FormClose(); },
              .keyDown = {}});
}

// Defined here because the header only declares Thunderstorm and ProfileFile, and a unique_ptr
// needs the complete type to delete its object.
TStartForm::~TStartForm() = default;

void TStartForm::buildElements()
{
    platform::addDescribedElements(*this, StartFormDescription::elements());
    // The thunderstorm keeps references to both elements, so they have to be added before it is
    // made.
    thunderstorm_ = std::make_unique<Thunderstorm>(
        platform(), *findAs<platform::PictureElement>("GIFImage6"), *findAs<platform::Timer>("Timer2"));
}

void TStartForm::attachHandlers()
{
    findAs<platform::Timer>("Timer1")->onTimer = [this] { Timer1Timer(); };
    findAs<platform::Timer>("Timer2")->onTimer = [this] { Timer2Timer(); };
    using Handler = void (TStartForm::*)(const platform::MouseEvent&);
    const std::pair<const char*, Handler> buttons[] = {
        {"Image1", &TStartForm::Image1MouseDown},
        {"Image2", &TStartForm::Image2MouseDown},
        {"Image3", &TStartForm::Image3MouseDown},
        {"Image4", &TStartForm::Image4MouseDown},
    };
    // The lambda copies the member pointer, as the table is gone by the time a press comes.
    for (const auto& [name, handler] : buttons)
        find(name)->onMouseDown = [this, handler](const platform::MouseEvent& event) { (this->*handler)(event); };
}

void TStartForm::FormCreate()
{
    thunderstorm_->hideLightning();
    // The old mode is saved before the switch is tried, so the close step has a mode to restore
    // even when the switch fails.
    if (switchToProgramMode(platform(), savedMode_) != 0)
        close();  // not yet the main window: runs the close step and nothing else
    setBounds(0, 0, 800, 600);
    SettingsFile = std::make_unique<platform::ProfileFile>(platform().settingsFilePath("data.pac"));
    SettingsFile->removeLeftoverSaves();
}

void TStartForm::FormShow()
{
    if (SettingsFile->readFlag(kSettingsSection, kInfoShownKey, false))
        return;
    program_.Form2->showModal();
    // However the dialog was closed, it has been seen. If this write fails the
    // flag stays unset and the dialog comes again at the next start.
    SettingsFile->writeFlag(kSettingsSection, kInfoShownKey, true);
}

void TStartForm::FormClose()
{
    restoreDisplayMode(platform(), savedMode_);
    // The pointer is null from here on. The game screen dereferences it in its show and close
    // steps, so it has to be closed by now.
    SettingsFile.reset();
}

void TStartForm::Timer1Timer()
{
    thunderstorm_->drawForFlash();
}

void TStartForm::Timer2Timer()
{
    thunderstorm_->endFlash();
}

void TStartForm::Image1MouseDown(const platform::MouseEvent&)
{
    applyDateRule(program_);
}

void TStartForm::Image2MouseDown(const platform::MouseEvent&)
{
    program_.Form1->showModal();
}

void TStartForm::Image3MouseDown(const platform::MouseEvent&)
{
    close();
}

void TStartForm::Image4MouseDown(const platform::MouseEvent&)
{
    // The same dialog as in FormShow, but the flag is left alone.
    program_.Form2->showModal();
}
