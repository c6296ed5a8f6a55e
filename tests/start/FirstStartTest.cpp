// The very first start: the info dialog comes before the start screen is
// seen, and once it has closed, whichever way, data.pac says so. A later start
// shows no dialog, and a data.pac that cannot be written brings it again.

#include "StartFixture.h"

#include "platform/profile/ProfileFile.h"
#include "shooter2/TForm2.h"
#include "start/TStartForm.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

using platform::ModalInfo;
using platform::ModalKind;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so a test that needs
// the file to be absent asks QFile::exists instead.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The permissions come last because a read-only file could not be opened for writing. A failed
// ASSERT_TRUE leaves only this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    file.setPermissions(permissions);
}

// Reads the file afresh on each call, so it tells what is stored on disk and not what the running
// program remembers.
bool infoFlagSet(const QString& dataPac)
{
    return platform::ProfileFile(dataPac.toStdString()).readFlag("settings", "info", false);
}

// Leaves the info flag out of data.pac, which makes the program take the start for its first.
HarnessOptions firstStart()
{
    HarnessOptions options;
    options.writeInfoFlag = false;
    return options;
}

// One way to close the dialog. `close` gets the dialog as const and uses it only to find
// positions; the closing itself goes through the harness as mouse or key input.
struct Closing {
    const char* name;
    std::function<void(ProgramHarness&, const TForm2&)> close;
};

void PrintTo(const Closing& closing, std::ostream* out)
{
    *out << closing.name;
}

void clickAt(ProgramHarness& h, QPoint at)
{
    h.click(at.x(), at.y());
}

// For CloseBox, topRight() is the last point inside the frame: a frame at left 200 with width 375
// has it at x 574, so the click lands at x 562, 12 points below the top edge.
const Closing kClosings[] = {
    {"OkButton", [](ProgramHarness& h, const TForm2& d) { clickAt(h, centreOf(d, "Button1")); }},
    {"Enter", [](ProgramHarness& h, const TForm2&) { h.key(Qt::Key_Return); }},
    {"Escape", [](ProgramHarness& h, const TForm2&) { h.key(Qt::Key_Escape); }},
    {"CloseBox",
     [](ProgramHarness& h, const TForm2& d) { clickAt(h, windowRect(d).topRight() + QPoint(-12, 12)); }},
};

}  // namespace

class FirstStart : public testing::TestWithParam<Closing> {};

TEST_P(FirstStart, ShowsTheInfoDialogAloneFirstAndStoresTheFlagHoweverItCloses)
{
    // The answer has to be queued before start(), because the dialog opens while start() is still
    // running.
    ProgramHarness h(firstStart());
    bool dialogShown = false;
    h.answerNext([&](ModalInfo& modal) {
        const TForm2& dialog = *h.program().Form2;
        // A failed assertion here returns from the lambda only, before `dialogShown` is set, so
        // the check after start() fails as well.
        ASSERT_EQ(modal.screen, &dialog);
        dialogShown = true;
        // The frame must be centred on the 800 by 600 display, with halves rounded down: a width
        // of 375 gives left 212.
        const QRect frame = windowRect(dialog);
        EXPECT_EQ(frame, QRect((800 - frame.width()) / 2, (600 - frame.height()) / 2, frame.width(),
                               frame.height()));
        EXPECT_EQ(QSize(dialog.clientWidth(), dialog.clientHeight()), QSize(369, 163));
        EXPECT_FALSE(h.program().StartForm->isShowing());
        const QImage display = h.grab();
        EXPECT_TRUE(blackOutside(display, frame)) << "the start screen shows before the dialog closed";
        // More than half of the frame's points must be lit, or an empty black dialog would pass
        // the check above.
        EXPECT_GT(litPoints(display, frame), frame.width() * frame.height() / 2);
        // The picture is saved only when WH_SHOTS is set; its value is the directory.
        if (qEnvironmentVariableIsSet("WH_SHOTS"))
            display.save(QDir(qEnvironmentVariable("WH_SHOTS")).filePath("first-start.png"));
        EXPECT_FALSE(QFile::exists(h.dataPac())) << "the flag was stored before the dialog closed";

        GetParam().close(h, dialog);
    });
    h.start();

    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(h.program().Form2->isShowing());
    EXPECT_TRUE(h.program().StartForm->isShowing());
    EXPECT_TRUE(infoFlagSet(h.dataPac()));
    EXPECT_TRUE(contentOf(h.dataPac()).contains("[settings]"));
    EXPECT_TRUE(contentOf(h.dataPac()).contains("info=1"));
    // The place of Image4, one of the start screen's buttons: more than 4158 of its 8316 points
    // must be lit.
    EXPECT_GT(litPoints(h.grab(), QRect(302, 436, 189, 44)), 189 * 44 / 2) << "no start screen after it";
    EXPECT_TRUE(h.unanswered().empty());
}

INSTANTIATE_TEST_SUITE_P(AllWays, FirstStart, testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstStartDialog, TheThunderstormAlreadyRunsBehindItUnseen)
{
    ProgramHarness h(firstStart());
    // The first draw is 8 or 9, so the first tick of the thunderstorm already brings a flash.
    h.platform().random().seed(seedForDraws("F"));
    h.answerNext([&](ModalInfo& dialog) {
        // Moves the virtual clock while the dialog is still open. Two seconds are one interval of
        // the draw timer, enough for one flash with its one sound.
        h.advance(2000);
        EXPECT_EQ(lightningOf(h.program()).top(), 22);
        EXPECT_EQ(h.surroundings().soundRequests.size(), 1u);
        EXPECT_TRUE(blackOutside(h.grab(), windowRect(*h.program().Form2)));
        dialog.reject();
    });
    h.start();
    // Shows that the answer was used; without a dialog none of the checks inside it would have
    // run.
    EXPECT_EQ(h.pendingAnswers(), 0);
}

TEST(LaterStart, ShowsNoDialogAndTheInfoButtonLeavesDataPacAlone)
{
    ProgramHarness h;
    const QByteArray before = contentOf(h.dataPac());
    // A time far in the past gives away any later write, even one that stores the same bytes
    // again.
    const QDateTime longAgo(QDate(2004, 10, 1), QTime(12, 0), Qt::UTC);
    {
        // setFileTime needs an open file, and ReadWrite keeps the content where WriteOnly would
        // empty it. The block closes the file before the program starts.
        QFile file(h.dataPac());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    h.start();
    EXPECT_TRUE(h.unanswered().empty()) << "a dialog opened at a later start";
    EXPECT_TRUE(h.program().StartForm->isShowing());

    pressStartButton(h, "Image4", [&](ModalInfo& modal) {
        EXPECT_EQ(modal.screen, h.program().Form2.get());
        clickAt(h, centreOf(*h.program().Form2, "Button1"));
    });

    EXPECT_EQ(h.pendingAnswers(), 0);
    EXPECT_FALSE(h.program().Form2->isShowing());
    EXPECT_EQ(contentOf(h.dataPac()), before);
    EXPECT_EQ(QFileInfo(h.dataPac()).lastModified(), longAgo);
}

TEST(FirstStartDialog, AReadOnlyDataPacGivesTheErrorAfterTheDialogAndLeavesTheFlagUnset)
{
    const QByteArray content = "[highscores]\r\nOma=5\r\n";
    ProgramHarness h(firstStart());
    // Written after the harness is built, which supplies the path, and before start(), which tries
    // to store the flag.
    writeFile(h.dataPac(), content, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    std::vector<ModalKind> opened;
    // Answers are used in the order they are queued: this one takes the dialog, the next the error
    // box. `opened` records the kinds to prove that order.
    h.answerNext([&](ModalInfo& dialog) {
        opened.push_back(dialog.kind);
        clickAt(h, centreOf(*h.program().Form2, "Button1"));
    });
    h.answerNext([&](ModalInfo& box) {
        opened.push_back(box.kind);
        EXPECT_EQ(box.text, "Unable to write to " + h.dataPac() + ".");
        box.accept();
    });
    h.start();

    EXPECT_EQ(opened, (std::vector<ModalKind>{ModalKind::Screen, ModalKind::ErrorBox}));
    EXPECT_TRUE(h.program().StartForm->isShowing());
    // The failed save must leave the old highscores byte for byte as they were.
    EXPECT_EQ(contentOf(h.dataPac()), content);
    EXPECT_FALSE(infoFlagSet(h.dataPac())) << "the next start would not show the dialog";
    EXPECT_TRUE(h.unanswered().empty());
}

// A save killed just before its rename leaves its new file beside data.pac;
// the next start clears away such a file once it is a minute old.
TEST(StartUp, RemovesTheLeftoverOfASaveKilledBeforeItsRename)
{
    ProgramHarness h;
    // Both names have the same form and both files the same content, so only their age can decide
    // which one is removed.
    const QString leftover = h.dataPac() + QStringLiteral(".kW3q9Z");
    const QString young = h.dataPac() + QStringLiteral(".Mx0a4T");
    writeFile(leftover, "[settings]\r\ninfo=1\r\n", QFile::ReadOwner | QFile::WriteOwner);
    writeFile(young, "[settings]\r\ninfo=1\r\n", QFile::ReadOwner | QFile::WriteOwner);
    QFile old(leftover);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // 120 seconds is well past the one-minute limit, while `young` keeps the time at which it was
    // just written.
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    old.close();

    h.start();

    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(young)) << "a save of another copy of the program may still be going on";
    // The cleaning must not touch data.pac itself, whose name both leftovers begin with.
    EXPECT_TRUE(infoFlagSet(h.dataPac()));
}
