#pragma once
// What the program takes on its command line: --today YYYY-MM-DD (the date it
// takes as today for the whole run, to try the calendar on any of its days),
// --help and --version. Everything else is left to the window system's toolkit.

#include "platform/Clock.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Action {
        Run,      // start the program
        Help,     // print helpText() and end with status 0
        Version,  // print versionText() and end with status 0
        Refuse,   // print `error` on stderr and end with status 2
    };

    Action action = Action::Run;
    std::optional<platform::LocalDate> today;
    std::string error;  // one line, without its line end
    // argv without the program's own options, for the toolkit; argv[0] first.
    std::vector<char*> rest;
};

CommandLine readCommandLine(int argc, char** argv);

// The date in "YYYY-MM-DD", if it is one that exists (years 1 to 9999).
std::optional<platform::LocalDate> readIsoDate(const std::string& text);

std::string helpText();
std::string versionText();
