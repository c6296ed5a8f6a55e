#pragma once
// The info dialog: the freeware notice, links to our web page and our mail
// address, and an Ok button that also takes Enter and Escape. The start
// screen shows it at the very first start and from its Info button.

#include "platform/Screen.h"

class Program;

class TForm2 final : public platform::Screen {
public:
    explicit TForm2(Program& program);

    void Label16Click();  // the web page
    void Label17Click();  // a new mail
    void Button1Click();

private:
    Program& program_;
};
