/*
 * Sorts the command line into the program's own options and the arguments meant for the toolkit.
 * readCommandLine walks argv once and hands each date to takeToday, which has readIsoDate check it
 * and turns a failed date into a refusal with its message. Nothing here prints or ends the
 * program: the caller acts on the returned action and text.
 */
#include "main/CommandLine.h"

#include "main/Program.h"

#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view kTodayOption = "--today";

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    // The month indexes this table directly, so it must be 1 to 12; readIsoDate tests the month
    // before it calls.
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Digits only: "+1" or " 1" would pass a looser reading.
std::optional<int> digitsAt(const std::string& text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        // isdigit is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string badDate(const std::string& value)
{
    return "wiebolds-halloween: --today needs a date of the form YYYY-MM-DD, not \"" + value
        + "\"";
}

void takeToday(CommandLine& line, const std::string& value)
{
    line.today = readIsoDate(value);
    if (!line.today) {
        line.action = CommandLine::Action::Refuse;
        line.error = badDate(value);
    }
}

}  // namespace

std::optional<platform::LocalDate> readIsoDate(const std::string& text)
{
    // The length test comes first because it makes every index used below valid, including those
    // digitsAt reads without a check of its own.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    // The day is compared last, once the month is known to fit the table. For 2004-02-30 the limit
    // is 29, so the date is refused; 2004-02-29 passes.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1
        || *day > daysInMonth(*year, *month))
        return std::nullopt;
    return platform::LocalDate{*year, *month, *day};
}

CommandLine readCommandLine(int argc, char** argv)
{
    CommandLine line;
    if (argc > 0)
        line.rest.push_back(argv[0]);
    // A refusal ends the loop, so a later --help cannot replace it. An earlier --help or --version
    // returns before the bad date is read.
    for (int i = 1; i < argc && line.action != CommandLine::Action::Refuse; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        // The ++i consumes the date, which would otherwise also be passed on in rest.
        if (argument == kTodayOption)
            takeToday(line, i + 1 < argc ? argv[++i] : "");
        else if (argument.rfind(std::string(kTodayOption) + "=", 0) == 0)
            takeToday(line, argument.substr(kTodayOption.size() + 1));
        else
            line.rest.push_back(argv[i]);
    }
    // The list ends in a null pointer as argv does; main therefore subtracts one from its size to
    // get the argument count.
    line.rest.push_back(nullptr);
    return line;
}

std::string helpText()
{
    return "Usage: wiebolds-halloween [--today YYYY-MM-DD]\n"
           "A Halloween program: a start screen with a thunderstorm, a ghost hunt and a\n"
           "door calendar that opens from 13 to 31 October 2004.\n"
           "\n"
           "  --today YYYY-MM-DD  take this date as today for the whole run, e.g. 2004-10-20\n"
           "                      to open the calendar on 20 October 2004\n"
           "  --help              show this help and end\n"
           "  --version           show the program's name and version and end\n";
}

std::string versionText()
{
    return std::string(kApplicationTitle) + " " + kProgramVersion + "\n";
}
