#pragma once
// the door calendar.

#include "platform/Screen.h"

class Program;

class Tkalender final : public platform::Screen {
public:
    explicit Tkalender(Program& program);

    void FormCreate();

private:
    Program& program_;
};
