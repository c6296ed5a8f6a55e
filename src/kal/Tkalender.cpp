#include "kal/Tkalender.h"

#include "main/Program.h"

namespace {

platform::Screen::Options screenOptions()
{
    platform::Screen::Options options;
    options.name = "kalender";
    options.caption = "kalender";
    return options;
}

}  // namespace

Tkalender::Tkalender(Program& program) : Screen(program.platform, screenOptions()), program_(program)
{
    setSteps({.create = [this] { FormCreate(); }, .show = {}, .close = {}, .keyDown = {}});
}

void Tkalender::FormCreate()
{
    setBounds(0, 0, 800, 600);
}
