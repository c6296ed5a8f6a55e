#include "shooter/TForm1.h"

#include "main/Program.h"

namespace {

platform::Screen::Options screenOptions()
{
    platform::Screen::Options options;
    options.name = "Form1";
    options.caption = "Form1";
    return options;
}

}  // namespace

TForm1::TForm1(Program& program) : Screen(program.platform, screenOptions()), program_(program)
{
    setSteps({.create = [this] { FormCreate(); }, .show = {}, .close = {}, .keyDown = {}});
}

void TForm1::FormCreate()
{
    setBounds(0, 0, 800, 600);
}
