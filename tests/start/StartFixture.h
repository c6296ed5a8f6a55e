#pragma once
// Helpers for driving the start screen, its thunderstorm and its dialogs in
// the real program on the virtual clock.

#include "main/Program.h"
#include "platform/Screen.h"
#include "platform/core/PlatformImpl.h"
#include "support/ProgramHarness.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// A seed whose first draws below 10 follow `pattern`, one letter per draw:
// 'F' a flash (8 or 9), '.' none (0 to 7), a digit exactly that number.
// Found with a Random of our own, so the test never assumes which numbers
// the source gives.
std::uint32_t seedForDraws(const std::string& pattern);

// The element's centre in display coordinates.
QPoint centreOf(const platform::Screen& screen, const std::string& element);

// The dialog frame's rectangle in display coordinates.
QRect windowRect(const platform::Screen& screen);

// The display area of the screen's client, where client point (0, 0) lies.
QPoint clientOrigin(const platform::Screen& screen);

// Presses a start screen button and hands the modal window it opens to
// `answer`, after releasing the button as a user does once the window is up
// (the release would otherwise still belong to the start screen).
void pressStartButton(ProgramHarness& h, const std::string& button,
                      std::function<void(platform::ModalInfo&)> answer);

platform::PictureElement& lightningOf(Program& program);

// Display points inside `area` that are not black.
int litPoints(const QImage& display, const QRect& area);

// Whether every point outside `keep` is black.
bool blackOutside(const QImage& display, const QRect& keep);
