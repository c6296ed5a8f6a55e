// Wiebold's Halloween: a Halloween program with a thunderstorm start screen,
// a ghost hunt and a door calendar.

#include "main/Program.h"
#include "platform/Platform.h"

int main(int argc, char** argv)
{
    platform::Platform platform(argc, argv);
    Program program(platform);
    program.start();
    return platform.exec();
}
