#include "shooter2/TForm2.h"

#include "main/Program.h"

namespace {

platform::Screen::Options dialogOptions()
{
    platform::Screen::Options options;
    options.name = "Form2";
    options.style = platform::Screen::Style::Dialog;
    options.caption = kApplicationTitle;
    options.background = {212, 208, 200};
    options.clientWidth = 369;
    options.clientHeight = 163;
    return options;
}

}  // namespace

TForm2::TForm2(Program& program) : Screen(program.platform, dialogOptions()), program_(program) {}
