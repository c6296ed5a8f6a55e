// The Kalender button opens the calendar from 13 October 2004, 00:00, to
// 31 October 2004, 23:59, and on every other day says that it is too early,
// whatever date format the user has chosen.

#include "StartFixture.h"

#include "kal/DateRule.h"
#include "kal/Tkalender.h"
#include "start/TStartForm.h"

#include <QDate>
#include <QLocale>
#include <QTime>

using platform::ModalInfo;

namespace {

// Runs the real program once for each row of a table, with the virtual clock set to the row's
// moment, presses the start screen's Image1 button and checks which modal window comes up. The
// rows come from dateCases and sit mostly at or near the two ends of the range; each also sets the
// default QLocale for as long as its program lives.
struct DateCase {
    std::string name;
    platform::LocalDateTime now;
    const char* locale;  // the user's date format must not matter
    bool opens;
};

// googletest finds this overload by the argument's type, so a failure message shows the row's
// name.
void PrintTo(const DateCase& date, std::ostream* out)
{
    *out << date.name;
}

std::vector<DateCase> dateCases()
{
    // The "Today" row uses the machine's real date, so its expected result is worked out here,
    // with both end days included.
    const QDate today = QDate::currentDate();
    const QTime time = QTime::currentTime();
    const bool todayOpens = today >= QDate(2004, 10, 13) && today <= QDate(2004, 10, 31);
    return {
        {"Oct12At2359", {2004, 10, 12, 23, 59, 59, 999}, "de_DE", false},
        {"Oct13At0000", {2004, 10, 13, 0, 0, 0, 0}, "en_US", true},
        {"Oct20", {2004, 10, 20, 12, 0, 0, 0}, "sv_SE", true},
        {"Oct31At2359", {2004, 10, 31, 23, 59, 59, 999}, "en_US", true},
        {"Nov1", {2004, 11, 1, 0, 0, 0, 0}, "de_DE", false},
        {"Oct13Of2005", {2005, 10, 13, 12, 0, 0, 0}, "de_DE", false},
        {"Oct20Of2003", {2003, 10, 20, 12, 0, 0, 0}, "sv_SE", false},
        {"Today",
         {today.year(), today.month(), today.day(), time.hour(), time.minute(), time.second(), 0},
         "de_DE",
         todayOpens},
    };
}

// saved_ is initialised before the constructor body replaces the default, so it holds the earlier
// locale, and the destructor restores it for the next test.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) : saved_(QLocale()) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

}  // namespace

class DateRule : public testing::TestWithParam<DateCase> {};

TEST_P(DateRule, KalenderButtonOpensTheCalendarOnlyOnItsDays)
{
    const DateCase& date = GetParam();
    // Declared before the harness and therefore destroyed after it: the program starts, runs and
    // shuts down under the row's locale.
    const LocaleScope locale(date.locale);
    HarnessOptions options;
    options.world.clockStart = date.now;
    ProgramHarness h(options);
    h.start();

    platform::ModalInfo opened;
    // Queued before the press, because the window is answered while the press is still being
    // handled. Copying the details lets them be checked afterwards.
    h.answerNext([&](ModalInfo& modal) {
        opened = modal;
        modal.reject();
    });
    const QPoint button = centreOf(*h.program().StartForm, "Image1");
    h.press(button.x(), button.y());

    if (date.opens) {
        EXPECT_EQ(opened.kind, platform::ModalKind::Screen);
        EXPECT_EQ(opened.screen, h.program().kalender.get());
    } else {
        EXPECT_EQ(opened.kind, platform::ModalKind::MessageBox);
        EXPECT_EQ(opened.caption, "Wiebold's Halloween");
        EXPECT_EQ(opened.text, "Frankenstein schläft noch! Versuchen Sie es am 13. Oktober noch einmal!");
    }
    EXPECT_FALSE(h.program().kalender->isShowing());
    EXPECT_TRUE(h.unanswered().empty());
}

INSTANTIATE_TEST_SUITE_P(Dates, DateRule, testing::ValuesIn(dateCases()),
                         [](const auto& info) { return info.param.name; });
