#pragma once
// The real program with the game screen opened over the start screen, driven
// through real presses and keys on the virtual clock.

#include "platform/Screen.h"
#include "platform/core/PlatformImpl.h"
#include "shooter/Hunt.h"
#include "shooter/TForm1.h"
#include "support/ProgramHarness.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class GameScreenTest : public testing::Test {
protected:
    explicit GameScreenTest(HarnessOptions options = {});
    void TearDown() override;

    // Opens the game screen modally, runs `body` while it is open, then sends
    // it a close request (harmless when the body has closed it already).
    void onGameScreen(const std::function<void()>& body);

    TForm1& form() { return *h.program().Form1; }
    Hunt& hunt() { return form().hunt(); }
    platform::Element& element(const std::string& name);
    platform::PictureElement* currentGhost();
    std::string caption(const std::string& labelName);

    // A press at the middle of a picture button.
    void pressButton(const std::string& name, Qt::MouseButton button = Qt::LeftButton);
    // Answers the next message box with OK and keeps its text in `messages`.
    void expectMessage();

    // A display point inside the client area on `ghost` whose neighbours
    // are all drawn (or all transparent) points of the frame on show, so a
    // press lands on that kind of point whatever the view's rounding.
    static std::optional<QPoint> pointOn(const platform::PictureElement& ghost, bool drawn);
    // Presses a drawn point of the current ghost; false when it shows none.
    bool hitCurrentGhost();
    // Whether any ghost shows a drawn point inside the client area.
    bool anyGhostSeen();
    bool timerOn();
    int shots();  // shoot1.wav requests so far, each checked to interrupt
    // Every ghost carries its own name but the current one, which is TheImage.
    void expectGhostNamesWhole();

    // Ends a hunt by pressing Escape and answering the message.
    void escape();
    // Lets the hunt run out its time and answers the message.
    void finishHunt();
    // Starts hunts and hits ghosts until the given one is the current ghost.
    void startHuntWithGhost(int number);

    ProgramHarness h;
    std::vector<std::string> messages;
};
