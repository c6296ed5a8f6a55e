#include "shooter2/TForm2.h"

#include "main/Program.h"
#include "platform/Platform.h"
#include "shooter2/Form2Description.h"

namespace {

platform::Screen::Options dialogOptions()
{
    platform::Screen::Options options;
    options.name = "Form2";
    options.style = platform::Screen::Style::Dialog;
    options.caption = kApplicationTitle;
    options.background = {212, 208, 200};  // button face
    options.clientWidth = 369;
    options.clientHeight = 163;
    return options;
}

}  // namespace

TForm2::TForm2(Program& program) : Screen(program.platform, dialogOptions()), program_(program)
{
    for (const platform::LabelSpec& spec : form2::labels())
        addLabel(spec);
    addBevel(form2::bevel());
    addPushButton(form2::okButton());

    find("Label16")->onClick = [this] { Label16Click(); };
    find("Label17")->onClick = [this] { Label17Click(); };
    find("Button1")->onClick = [this] { Button1Click(); };
}

// The links open whatever the labels show at the moment of the click. Whether
// a browser or mail program answered is not our business: the dialog stays.
void TForm2::Label16Click()
{
    program_.platform.shellOpen(findAs<platform::Label>("Label16")->caption());
}

void TForm2::Label17Click()
{
    program_.platform.shellOpen("mailto:" + findAs<platform::Label>("Label17")->caption());
}

void TForm2::Button1Click()
{
    close();
}
