// Closing screens: the main window ends the program, a refused display switch
// closes the start screen during its own create step without ending anything,
// and a close request of the window system reaches the topmost window.

#include "FrameFixture.h"

#include "start/TStartForm.h"

#include <QCoreApplication>
#include <array>

using platform::ModalInfo;
using Mode = std::array<int, 3>;

// The request list keeps each mode asked for, in order, so comparing it whole also shows that no
// further switch was made. Closing the start screen ends the program and adds the second entry,
// 1024 x 768 at 75.
TEST(StartUp, SwitchesTheDisplayAndRestoresItWhenTheStartScreenCloses)
{
    ProgramHarness h;
    h.start();
    EXPECT_EQ(h.surroundings().displayModeRequests, (std::vector<Mode>{{800, 600, 60}}));
    EXPECT_EQ(h.platform().primaryDisplayWidth(), 800);
    EXPECT_FALSE(h.platform().isEnding());

    h.program().StartForm->close();

    EXPECT_TRUE(h.platform().isEnding());
    EXPECT_EQ(h.surroundings().displayModeRequests, (std::vector<Mode>{{800, 600, 60}, {1024, 768, 75}}));
}

// A refused request is still recorded. The failed 800 x 600 is therefore followed at once by the
// 1024 x 768 of the close step, although the start screen goes on to show and the program does not
// end.
TEST(StartUp, RefusedSwitchRunsTheCloseStepDuringCreationAndStartUpGoesOn)
{
    HarnessOptions options;
    options.world.refusesDisplayModes = true;
    ProgramHarness h(options);
    h.start();

    EXPECT_FALSE(h.platform().isEnding());
    EXPECT_TRUE(h.program().StartForm->isShowing());
    EXPECT_EQ(h.program().StartForm->left(), 0);
    EXPECT_EQ(h.surroundings().displayModeRequests, (std::vector<Mode>{{800, 600, 60}, {1024, 768, 75}}));

    // The close step that ran during creation does not use up the real one: closing now runs it
    // again and makes the third request.
    h.program().StartForm->close();
    EXPECT_EQ(h.surroundings().displayModeRequests.size(), 3u);
    EXPECT_EQ(h.surroundings().displayModeRequests.back(), (Mode{1024, 768, 75}));
}

TEST_F(FrameTest, HostCloseRequestWithoutModalWindowClosesTheMainWindow)
{
    auto& main = makeScreen("Main", true);
    int closeSteps = 0;
    main.setSteps({.create = {}, .show = {}, .close = [&] { ++closeSteps; }, .keyDown = {}});

    h.requestHostClose();

    EXPECT_EQ(closeSteps, 1);
    EXPECT_TRUE(h.platform().isEnding());
}

// Each modal call returns only when its window has closed, so the handlers nest: the screen's
// handler opens the box, and the box's handler sends the first close request.
TEST_F(FrameTest, HostCloseRequestGoesToTheOpenModalScreenAndThenToItsBox)
{
    auto& main = makeScreen("Main", true);
    auto& modal = makeScreen("Modal");
    int mainCloses = 0;
    int modalCloses = 0;
    main.setSteps({.create = {}, .show = {}, .close = [&] { ++mainCloses; }, .keyDown = {}});
    modal.setSteps({.create = {}, .show = {}, .close = [&] { ++modalCloses; }, .keyDown = {}});
    bool boxReturned = false;
    h.answerNext([&](ModalInfo&) {
        // This answer must be set before messageBox is called, because that call does not return
        // until the box is closed.
        h.answerNext([&](ModalInfo&) { h.requestHostClose(); });  // closes the box only
        h.platform().messageBox("Hallo");
        boxReturned = true;
        // The box is gone by now, so the same request reaches the modal screen. One modal close
        // and no main close in total show that neither request went through to a window beneath.
        h.requestHostClose();  // now the modal screen
    });
    modal.showModal();

    EXPECT_TRUE(boxReturned);
    EXPECT_EQ(modalCloses, 1);
    EXPECT_EQ(mainCloses, 0);
    EXPECT_FALSE(h.platform().isEnding());
}

// The error thrown in the mouse handler comes out as a box with the application's title as its
// caption and a full stop added to the message.
TEST_F(FrameTest, ErrorEscapingAHandlerIsShownInTheErrorBoxAndTheProgramGoesOn)
{
    auto& main = makeScreen("Main", true);
    int presses = 0;
    addPicture(main, "Image1", 10, 10).onMouseDown = [&](const auto&) {
        ++presses;
        throw platform::Error("'B=30' is not a valid integer value");
    };
    platform::ModalInfo shown;
    h.answerNext([&](ModalInfo& box) {
        // Copied before accepting, since the checks run after the box has closed.
        shown = box;
        box.accept();
    });
    h.press(15, 15);

    EXPECT_EQ(shown.kind, platform::ModalKind::ErrorBox);
    EXPECT_EQ(shown.caption, "Wiebold's Halloween");
    EXPECT_EQ(shown.text, "'B=30' is not a valid integer value.");
    // The second press throws again, so its box needs an answer of its own beforehand.
    h.answerNext([](ModalInfo& box) { box.accept(); });
    h.press(15, 15);
    EXPECT_EQ(presses, 2);
}

// Three windows are stacked when the session ends: main, modal and the prompt. The prompt's call
// returns unconfirmed inside the modal screen's handler, so its entry comes first in the log,
// before the two close steps.
TEST_F(FrameTest, EndOfSessionClosesOpenWindowsFromTheTopRunningTheirCloseSteps)
{
    auto& main = makeScreen("Main", true);
    auto& modal = makeScreen("Modal");
    std::vector<std::string> log;
    main.setSteps({.create = {}, .show = {}, .close = [&] { log.push_back("main"); }, .keyDown = {}});
    modal.setSteps({.create = {}, .show = {}, .close = [&] { log.push_back("modal"); }, .keyDown = {}});
    h.answerNext([&](ModalInfo&) {
        h.answerNext([&](ModalInfo&) { h.impl().beginTermination(); });
        const auto answer = h.platform().namePrompt("Neuer Rekord!", "Dein Name:", "");
        log.push_back(answer.confirmed ? "prompt confirmed" : "prompt cancelled");
    });
    modal.showModal();
    // Lets whatever the termination has left queued run before the log is read.
    QCoreApplication::processEvents();

    EXPECT_EQ(log, (std::vector<std::string>{"prompt cancelled", "modal", "main"}));
    EXPECT_TRUE(h.platform().isEnding());
}

// Nobody answers a box at the end of a session: a close step's error is one
// line on stderr, a box asked for then does not wait, every close step still
// runs, and the program's status tells that something went wrong.
TEST_F(FrameTest, EndOfSessionReportsCloseStepErrorsOnStderrAndEndsWithStatusOne)
{
    auto& main = makeScreen("Main", true);
    auto& modal = makeScreen("Modal");
    std::vector<std::string> log;
    main.setSteps({.create = {}, .show = {}, .close = [&] {
                       // No answer is set for this box. The entry after it is logged only if the
                       // call returns by itself.
                       h.platform().messageBox("Bis bald!");
                       log.push_back("main");
                   },
                   .keyDown = {}});
    modal.setSteps({.create = {}, .show = {}, .close = [&] {
                        // Logged before the throw, so the failed step still leaves its place in
                        // the order.
                        log.push_back("modal");
                        throw platform::Error("Unable to write to /gruft/data.pac");
                    },
                    .keyDown = {}});
    h.answerNext([&](ModalInfo&) { h.impl().beginTermination(); });
    testing::internal::CaptureStderr();
    modal.showModal();
    QCoreApplication::processEvents();
    const std::string stderrText = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log, (std::vector<std::string>{"modal", "main"}));
    EXPECT_EQ(stderrText, "Wiebold's Halloween: Unable to write to /gruft/data.pac.\n");
    EXPECT_TRUE(h.unanswered().empty()) << "a box waited for an answer";
    EXPECT_TRUE(h.platform().isEnding());
    // The end has already begun, so exec has only the status to give back: 1, because a close step
    // failed.
    EXPECT_EQ(h.platform().exec(), 1);
}
