#pragma once
// the game screen.

#include "platform/Screen.h"

class Program;

class TForm1 final : public platform::Screen {
public:
    explicit TForm1(Program& program);

    void FormCreate();

private:
    Program& program_;
};
