// Showing a screen modally: the other screens take no input but their timers
// go on; a close becomes pending and is carried out after the current event.

#include "FrameFixture.h"

using platform::ModalInfo;

TEST_F(FrameTest, MainScreenTimersTickAndItTakesNoInputWhileModalWindowsAreOpen)
{
    auto& main = makeScreen("Main", true);
    int ticks = 0;
    main.addTimer("Timer1", 2000, true).onTimer = [&] { ++ticks; };
    int pressesOnMain = 0;
    addPicture(main, "Image1", 100, 100).onMouseDown = [&](const auto&) { ++pressesOnMain; };
    auto& modal = makeScreen("Modal");
    // Centred on 800 x 600 this covers 300 to 499 across and 250 to 349 down, clear of the picture
    // pressed below: the press is lost because the screen is modal, not because something lies
    // over the picture.
    modal.setBounds(0, 0, 200, 100);

    // Queued beforehand, because showModal() does not return until the screen has closed; the
    // answer runs while it is open.
    h.answerNext([&](ModalInfo& screen) {
        EXPECT_EQ(screen.screen, &modal);
        // Two periods of 2000 ms give two ticks; the 2000 ms under the message box add the third.
        h.advance(4000);
        EXPECT_EQ(ticks, 2);
        h.press(110, 110);
        EXPECT_EQ(pressesOnMain, 0);
        // Nested for the same reason: messageBox() below blocks until this answer accepts the box,
        // and only then is the outer screen rejected.
        h.answerNext([&](ModalInfo& box) {
            EXPECT_EQ(box.kind, platform::ModalKind::MessageBox);
            EXPECT_EQ(box.caption, "Wiebold's Halloween");
            EXPECT_EQ(box.text, "Hallo");
            h.advance(2000);
            EXPECT_EQ(ticks, 3);
            box.accept();
        });
        h.platform().messageBox("Hallo");
        screen.reject();
    });
    modal.showModal();

    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(modal.isShowing());
    // The same point as before now counts, which shows that the earlier press was aimed correctly.
    h.press(110, 110);
    EXPECT_EQ(pressesOnMain, 1);
    EXPECT_TRUE(h.unanswered().empty());
}

TEST_F(FrameTest, PendingCloseRunsTheCloseStepAfterTheCurrentEvent)
{
    makeScreen("Main", true);
    auto& modal = makeScreen("Modal");
    std::vector<std::string> log;
    modal.setSteps({.create = {}, .show = [&] { log.push_back("show"); },
                    .close = [&] { log.push_back("close step"); }, .keyDown = {}});
    addPicture(modal, "Image1", 10, 10).onMouseDown = [&](const auto&) {
        // Only marks the screen for closing: the handler runs on to its end, so its entry comes
        // before that of the close step.
        modal.close();
        log.push_back("handler ends");
    };
    h.answerNext([&](ModalInfo&) { h.press(15, 15); });
    modal.showModal();

    EXPECT_EQ(log, (std::vector<std::string>{"show", "handler ends", "close step"}));
}

TEST_F(FrameTest, ModalScreenWhoseCloseStepFailsStillCloses)
{
    makeScreen("Main", true);
    auto& modal = makeScreen("Modal");
    modal.setSteps({.create = {}, .show = {},
                    .close = [] { throw platform::Error("Unable to write to /x/data.pac"); }, .keyDown = {}});
    QString reported;
    h.answerNext([&](ModalInfo& screen) {
        // Queued before the reject, since the box that reports the error opens while the screen is
        // closing.
        h.answerNext([&](ModalInfo& box) {
            reported = box.text;
            box.accept();
        });
        screen.reject();
    });
    modal.showModal();

    // The box shows the error's text with a full stop added.
    EXPECT_EQ(reported, "Unable to write to /x/data.pac.");
    EXPECT_FALSE(modal.isShowing());
}

// A test whose answer leaves a window open would wait for ever: after a while
// of real time the window is noted as unanswered and closed. The wait belongs
// to one showing: a window answered at once leaves none behind for the next.
TEST(LeftOpen, AWindowItsAnswerLeftOpenIsNotedAndClosedAndOnlyThatOne)
{
    HarnessOptions options;
    // Real time, not the time that advance() moves; kept short because the test has to wait it
    // out.
    options.world.closeLeftOpenAfter = std::chrono::milliseconds(300);
    ProgramHarness h(options);
    h.answerNext([](ModalInfo& box) { box.accept(); });
    h.platform().messageBox("Erst");
    // Uses up an answer but leaves the box open, so that the time limit has to close it.
    h.answerNext([](ModalInfo&) {});
    h.platform().messageBox("Dann");

    ASSERT_EQ(h.unanswered().size(), 1u);
    EXPECT_EQ(h.unanswered().front().text, "Dann");
    EXPECT_EQ(h.pendingAnswers(), 0);
}

// A monitor, whether it refuses the 800 x 600 mode, and where a centred 800 x 600 screen must then
// appear.
struct PositionCase {
    int monitorWidth;
    int monitorHeight;
    bool refuse;
    int expectedLeft;
    int expectedTop;
};

class FirstShowPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(FirstShowPositionTest, FullScreensAreCentredOnTheDisplayAtTheirFirstShowingAndKeepTheirPlace)
{
    const PositionCase c = GetParam();
    HarnessOptions options;
    options.world.monitor.width = c.monitorWidth;
    options.world.monitor.height = c.monitorHeight;
    options.world.refusesDisplayModes = c.refuse;
    // Made here and not taken from FrameTest, because the monitor has to be described before the
    // harness is built.
    ProgramHarness h(options);
    h.platform().setDisplayMode(800, 600, 60);
    platform::Screen::Options mainOptions;
    mainOptions.name = "Main";
    mainOptions.centreOnFirstShow = false;
    platform::Screen main(h.platform(), mainOptions);
    main.setBounds(0, 0, 800, 600);
    h.platform().setMainWindow(main);
    h.platform().showMainWindow();
    platform::Screen::Options gameOptions;
    // centreOnFirstShow keeps its default here, which the expected positions require to be on.
    gameOptions.name = "Game";
    platform::Screen game(h.platform(), gameOptions);
    game.setBounds(0, 0, 800, 600);

    h.answerNext([&](ModalInfo& screen) { screen.reject(); });
    game.showModal();
    // The main screen opted out of centring, so it stays at 0 even where the game screen moves to
    // 112.
    EXPECT_EQ(main.left(), 0);
    EXPECT_EQ(game.left(), c.expectedLeft);
    EXPECT_EQ(game.top(), c.expectedTop);

    // Moved by hand between the showings: a second centring would overwrite 5 and 7.
    game.setBounds(5, 7, 800, 600);
    h.answerNext([&](ModalInfo& screen) { screen.reject(); });
    game.showModal();
    EXPECT_EQ(game.left(), 5);
    EXPECT_EQ(game.top(), 7);
}

// With the mode refused the display keeps the monitor's size: (1024 - 800) / 2 = 112 and (768 -
// 600) / 2 = 84. On 640 x 480 the same sum gives -80 and -60, and the place is held at 0.
INSTANTIATE_TEST_SUITE_P(Displays, FirstShowPositionTest,
                         testing::Values(PositionCase{1024, 768, false, 0, 0},
                                         PositionCase{1024, 768, true, 112, 84},
                                         PositionCase{800, 600, true, 0, 0},
                                         PositionCase{640, 480, true, 0, 0}));

TEST_F(FrameTest, KeysPressedOnTheDisplayReachTheKeyStepOfTheOpenModalScreenOnce)
{
    auto& main = makeScreen("Main", true);
    std::vector<int> mainKeys;
    main.setSteps({.create = {}, .show = {}, .close = {}, .keyDown = [&](int k) { mainKeys.push_back(k); }});
    auto& modal = makeScreen("Modal");
    std::vector<int> keys;
    modal.setSteps({.create = {}, .show = {}, .close = {}, .keyDown = [&](int k) {
                        keys.push_back(k);
                        if (k == platform::key::Escape)
                            modal.close();
                    }});
    h.answerNext([&](ModalInfo&) {
        h.key(Qt::Key_Return);
        h.key(Qt::Key_Escape);
    });
    modal.showModal();

    // Exactly one entry for each key: a key delivered twice would show here as a repeat.
    EXPECT_EQ(keys, (std::vector<int>{platform::key::Enter, platform::key::Escape}));
    EXPECT_TRUE(mainKeys.empty());
    // Empty because Escape closed the screen, not the harness's time limit.
    EXPECT_TRUE(h.unanswered().empty());
}
