// The command line: --today YYYY-MM-DD takes a date that exists and refuses
// everything else with one line naming the option and the form, and status 2
// before any window opens; --help and --version answer and end.

#include "main/CommandLine.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The three numbers are compared only when the reader returns a date, so rows with valid false
// carry zeros that no check looks at.
struct DateText {
    const char* text;
    bool valid;
    int year;
    int month;
    int day;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DateText. Without it a failing row would be reported as the raw bytes of the struct instead
// of its text.
void PrintTo(const DateText& date, std::ostream* out)
{
    *out << '"' << date.text << '"';
}

// The refused rows probe the form as well as the calendar. "+004-10-20" and "2004-+1-20" have the
// right length and their hyphens in the right places, so a reader that checked only those and then
// used a number conversion that accepts a sign would let them through.
const DateText kDates[] = {
    {"2004-10-20", true, 2004, 10, 20},
    {"2004-10-13", true, 2004, 10, 13},
    {"2004-10-31", true, 2004, 10, 31},
    {"2004-02-29", true, 2004, 2, 29},   // a leap year
    {"2000-02-29", true, 2000, 2, 29},   // divisible by 400
    {"2026-12-16", true, 2026, 12, 16},  // outside the calendar, but a date
    {"2004-10-32", false, 0, 0, 0},
    {"2004-11-31", false, 0, 0, 0},
    {"2005-02-29", false, 0, 0, 0},
    {"1900-02-29", false, 0, 0, 0},  // divisible by 100 only
    {"2004-13-01", false, 0, 0, 0},
    {"2004-00-10", false, 0, 0, 0},
    {"2004-10-00", false, 0, 0, 0},
    {"0000-10-20", false, 0, 0, 0},
    {"20.10.2004", false, 0, 0, 0},
    {"2004-1-20", false, 0, 0, 0},
    {"2004-10-2", false, 0, 0, 0},
    {"2004/10/20", false, 0, 0, 0},
    {"2004-10-20x", false, 0, 0, 0},
    {" 2004-10-20", false, 0, 0, 0},
    {"+004-10-20", false, 0, 0, 0},
    {"2004-+1-20", false, 0, 0, 0},
    {"", false, 0, 0, 0},
};

// Runs the built program from start to end inside the constructor, so the accessors look at a
// process that is already over. Tests assert finished() first, because the status and the output
// say nothing useful about a run that was cut off.
class ExecutableRun {
public:
    explicit ExecutableRun(const QStringList& arguments)
    {
        // No display at all: a refused date must end before any window
        // system is asked for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Forcing the X11 plugin while DISPLAY is unset means that a program which set up its
        // window system too early would fail there instead of ending with the status the tests
        // expect.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(WH_PROGRAM_PATH), arguments);
        // False after 20 seconds without an end, and also when the program could not be started at
        // all; both leave finished_ false.
        finished_ = process_.waitForFinished(20'000);
        if (!finished_)
            process_.kill();
    }

    bool finished() const { return finished_; }
    int status() const { return process_.exitCode(); }
    // Reading empties the buffer, so a second call returns only what came since. Callers that
    // check the text more than once keep it in a local variable, and the same holds for err().
    QString out() { return QString::fromUtf8(process_.readAllStandardOutput()); }
    QString err() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
    bool finished_ = false;
};

}  // namespace

class IsoDates : public testing::TestWithParam<DateText> {};

TEST_P(IsoDates, OnlyDatesThatExistInTheFormYearMonthDayAreRead)
{
    const DateText& date = GetParam();
    const auto read = readIsoDate(date.text);
    // An assertion rather than an expectation: on a mismatch the test stops here, so the fields
    // below are compared for valid rows only.
    ASSERT_EQ(read.has_value(), date.valid);
    if (read) {
        EXPECT_EQ(read->year, date.year);
        EXPECT_EQ(read->month, date.month);
        EXPECT_EQ(read->day, date.day);
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, IsoDates, testing::ValuesIn(kDates));

TEST(CommandLine, TodayIsTakenInBothFormsAndTheToolkitKeepsTheRest)
{
    char program[] = "wiebolds-halloween";
    char today[] = "--today";
    char date[] = "2004-10-20";
    char style[] = "-style";
    char fusion[] = "fusion";
    char joined[] = "--today=2004-10-31";
    {
        // Laid out like the argv of main: the closing nullptr is present but not counted, hence 5
        // for six entries.
        char* argv[] = {program, style, fusion, today, date, nullptr};
        const CommandLine line = readCommandLine(5, argv);
        EXPECT_EQ(line.action, CommandLine::Action::Run);
        ASSERT_TRUE(line.today);
        EXPECT_EQ(line.today->day, 20);
        // This compares pointers, not text. The rest must hold the very pointers that were passed
        // in, in their order, with --today and its value taken out and the nullptr still at the
        // end.
        EXPECT_EQ(line.rest, (std::vector<char*>{program, style, fusion, nullptr}));
    }
    {
        char* argv[] = {program, joined, nullptr};
        const CommandLine line = readCommandLine(2, argv);
        ASSERT_TRUE(line.today);
        EXPECT_EQ(line.today->day, 31);
        EXPECT_EQ(line.rest, (std::vector<char*>{program, nullptr}));
    }
    {
        char* argv[] = {program, nullptr};
        const CommandLine line = readCommandLine(1, argv);
        EXPECT_EQ(line.action, CommandLine::Action::Run);
        EXPECT_FALSE(line.today) << "without the option the system's date holds";
    }
}

// shownValue is the text that the error line must repeat between quotes; it is empty when the
// option came without a value.
struct Refusal {
    QStringList arguments;
    QString shownValue;
};

TEST(RealExecutable, RefusesBadDatesWithOneLineAndStatus2BeforeAnyWindow)
{
    // An empty value is given in three ways: as an empty argument of its own, as nothing after the
    // equals sign, and as no further argument. Each must be refused like a wrong date.
    const Refusal refusals[] = {
        {{"--today", "2004-10-32"}, "2004-10-32"},
        {{"--today", "20.10.2004"}, "20.10.2004"},
        {{"--today", ""}, ""},
        {{"--today="}, ""},
        {{"--today"}, ""},
        {{"--today=2005-02-29"}, "2005-02-29"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.join(' ').toStdString());
        ExecutableRun run(refusal.arguments);
        ASSERT_TRUE(run.finished());
        EXPECT_EQ(run.status(), 2);
        const QString err = run.err();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("--today")) << err.toStdString();
        EXPECT_TRUE(err.contains("YYYY-MM-DD")) << err.toStdString();
        // With an empty shownValue this looks for two quotes side by side, so the line has to show
        // even a missing value.
        EXPECT_TRUE(err.contains('"' + refusal.shownValue + '"')) << err.toStdString();
        EXPECT_TRUE(run.out().isEmpty());
    }
}

TEST(RealExecutable, VersionAndHelpAnswerWithoutAWindow)
{
    ExecutableRun version({"--version"});
    ASSERT_TRUE(version.finished());
    EXPECT_EQ(version.status(), 0);
    EXPECT_EQ(version.out(), "Wiebold's Halloween 1.0.0.0\n");

    ExecutableRun help({"--help"});
    ASSERT_TRUE(help.finished());
    EXPECT_EQ(help.status(), 0);
    const QString text = help.out();
    EXPECT_TRUE(text.startsWith("Usage: wiebolds-halloween")) << text.toStdString();
    EXPECT_TRUE(text.contains("--today YYYY-MM-DD"));
    EXPECT_TRUE(text.contains("--version"));
    EXPECT_TRUE(help.err().isEmpty());
}
