#include "main/Program.h"

#include "kal/Tkalender.h"
#include "platform/Platform.h"
#include "shooter/TForm1.h"
#include "shooter2/TForm2.h"
#include "start/TStartForm.h"

Program::Program(platform::Platform& platform) : platform(platform) {}

Program::~Program() = default;

void Program::start()
{
    platform.setApplicationTitle(kApplicationTitle);
    // All four screens exist before any show step runs: the start screen's
    // first showing opens the info dialog, the game screen reads data.pac.
    StartForm = std::make_unique<TStartForm>(*this);
    StartForm->runCreateStep();
    platform.setMainWindow(*StartForm);
    Form1 = std::make_unique<TForm1>(*this, StartForm->SettingsFile);
    Form1->runCreateStep();
    Form2 = std::make_unique<TForm2>(*this);
    kalender = std::make_unique<Tkalender>(*this);
    kalender->runCreateStep();
    platform.showMainWindow();
}
