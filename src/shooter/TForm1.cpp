/*
 * Joins the game screen's elements to the code that acts on them. The constructor adds the
 * described elements, makes BestHunters and Hunt on top of them and wires the handlers, which pass
 * nearly everything on to Hunt. The best-hunters table is read from the settings file at show and
 * written back at close.
 */
#include "shooter/TForm1.h"

#include "main/Program.h"
#include "platform/DescribedElement.h"
#include "platform/profile/ProfileFile.h"
#include "shooter/Form1Description.h"

// Keeps a reference to the caller's pointer and does not look into it here; the file has to be
// open by FormShow and stay so through FormClose.
TForm1::TForm1(Program& program, const std::unique_ptr<platform::ProfileFile>& settingsFile)
    : Screen(program.platform, Form1Description::window()), settingsFile_(settingsFile)
{
    platform::addDescribedElements(*this, Form1Description::elements());
    bestHunters_ = std::make_unique<BestHunters>(platform(), need<platform::ListBox>("ListBox1"));
    hunt_ = std::make_unique<Hunt>(*this, *bestHunters_);
    setSteps({.create = [this] { FormCreate(); },
              .show = [this] { FormShow(); },
              .close = [this] { FormClose(); },
              .keyDown = [this](int keyCode) { FormKeyDown(keyCode); }});
    wireHandlers();
}

// Has to run while all ten ghosts carry their own names, since Hunt later renames the hunted one
// to TheImage.
void TForm1::wireHandlers()
{
    need<platform::Timer>("Timer1").onTimer = [this] { Timer1Timer(); };
    for (int number = 0; number <= 9; ++number) {
        need<platform::PictureElement>("hase" + std::to_string(number)).onMouseDown =
            [this](const platform::MouseEvent& press) { hase1MouseDown(press); };
    }
    need<platform::PictureElement>("Image1").onMouseDown =
        [this](const platform::MouseEvent& press) { Image1MouseDown(press); };
    need<platform::PictureElement>("Image2").onMouseDown =
        [this](const platform::MouseEvent& press) { Image2MouseDown(press); };
    need<platform::PictureElement>("Image3").onMouseDown =
        [this](const platform::MouseEvent& press) { Image3MouseDown(press); };
}

void TForm1::FormCreate()
{
    setBounds(0, 0, 800, 600);
}

void TForm1::FormShow()
{
    bestHunters_->load(*settingsFile_);
}

void TForm1::FormClose()
{
    // A close request of the window system can come in the middle of a hunt;
    // left running, the hunt would end unseen over the start screen and its
    // entry would miss the save below.
    hunt_->endQuietly();
    bestHunters_->save(*settingsFile_);
}

void TForm1::FormKeyDown(int keyCode)
{
    hunt_->abort(keyCode);
}

void TForm1::Timer1Timer()
{
    hunt_->tick();
}

// Serves all ten ghosts. Which one was pressed is not passed on, because Hunt::hit compares the
// press with the hunted ghost alone.
void TForm1::hase1MouseDown(const platform::MouseEvent& press)
{
    hunt_->hit(press);
}

void TForm1::Image1MouseDown(const platform::MouseEvent&)
{
    close();
}

void TForm1::Image2MouseDown(const platform::MouseEvent&)
{
    hunt_->start();
}

void TForm1::Image3MouseDown(const platform::MouseEvent&)
{
    need<platform::Panel>("Panel1").show();
}
