// Wiebold's Halloween: a Halloween program with a thunderstorm start screen,
// a ghost hunt and a door calendar.

#include "main/CommandLine.h"
#include "main/Program.h"
#include "platform/Platform.h"

#include <iostream>

int main(int argc, char** argv)
{
    CommandLine line = readCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::cout << helpText();
        return 0;
    case CommandLine::Action::Version:
        std::cout << versionText();
        return 0;
    case CommandLine::Action::Refuse:
        std::cerr << line.error << '\n';
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    int toolkitArgc = static_cast<int>(line.rest.size()) - 1;
    platform::PlatformOptions options;
    options.today = line.today;
    platform::Platform platform(toolkitArgc, line.rest.data(), options);
    Program program(platform);
    program.start();
    return platform.exec();
}
