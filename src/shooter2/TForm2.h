#pragma once
// The info dialog.

#include "platform/Screen.h"

class Program;

class TForm2 final : public platform::Screen {
public:
    explicit TForm2(Program& program);

private:
    Program& program_;
};
