#include "shooter2/TForm2.h"

#include "main/Program.h"
#include "platform/DescribedElement.h"
#include "platform/Platform.h"
#include "shooter2/Form2Description.h"

TForm2::TForm2(Program& program)
    : Screen(program.platform, Form2Description::window()), program_(program)
{
    platform::addDescribedElements(*this, Form2Description::elements());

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
