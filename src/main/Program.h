#pragma once
// The program: its title, its four screens created in their fixed order, and
// the main window. The screens live as long as the program does.

#include <memory>

namespace platform {
class Platform;
}

class TStartForm;
class TForm1;
class TForm2;
class Tkalender;

class Program {
public:
    explicit Program(platform::Platform& platform);
    ~Program();

    // Sets the title, creates the screens with their create steps and shows
    // the main window; the caller then runs the event loop.
    void start();

    platform::Platform& platform;
    std::unique_ptr<TStartForm> StartForm;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<Tkalender> kalender;
};

inline constexpr const char* kApplicationTitle = "Wiebold's Halloween";
inline constexpr const char* kProgramVersion = "1.0.0.0";
