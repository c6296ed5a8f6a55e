/*
 * Sets up a harness, two named 40 x 30 pictures, a title and an 800 x 600 display mode before each
 * test body runs, so that a test can start by making screens. Tests call makeScreen, then pass the
 * screen it returns to addPicture; the fixture keeps the screens until the test ends.
 */
#pragma once
// A platform with screens made by the test itself, for the rules of the frame
// that hold for every screen.

#include "platform/Error.h"
#include "platform/Screen.h"
#include "platform/core/PlatformImpl.h"
#include "support/ProgramHarness.h"

#include "BmpWriter.h"

#include <QImage>
#include <gtest/gtest.h>

inline QByteArray bmpOfColour(QSize size, QColor colour)
{
    const std::vector<QRgb> pixels(static_cast<size_t>(size.width() * size.height()), colour.rgb());
    return testing_support::BmpWriter::write32(size.width(), size.height(), pixels);
}

class FrameTest : public testing::Test {
protected:
    FrameTest()
    {
        h.surroundings().pictureOverrides[QStringLiteral("test/red.bmp")] = bmpOfColour({40, 30}, Qt::red);
        h.surroundings().pictureOverrides[QStringLiteral("test/blue.bmp")] = bmpOfColour({40, 30}, Qt::blue);
        h.platform().setApplicationTitle("Wiebold's Halloween");
        h.platform().setDisplayMode(800, 600, 60);
    }

    platform::Screen& makeScreen(const std::string& name, bool main = false)
    {
        platform::Screen::Options options;
        options.name = name;
        options.caption = name;
        options.centreOnFirstShow = !main;
        // Held by pointer, so that references handed out earlier stay valid when the vector grows.
        screens.push_back(std::make_unique<platform::Screen>(h.platform(), options));
        platform::Screen& screen = *screens.back();
        screen.setBounds(0, 0, 800, 600);
        if (main) {
            // A main screen is already on show when this returns; any other waits until the test
            // shows it.
            h.platform().setMainWindow(screen);
            h.platform().showMainWindow();
        }
        return screen;
    }

    platform::PictureElement& addPicture(platform::Screen& screen, const std::string& name, int left,
                                         int top, const char* picture = "test/red.bmp")
    {
        platform::PictureSpec spec;
        spec.name = name;
        spec.left = left;
        spec.top = top;
        spec.picture = picture;
        return screen.addPicture(spec);
    }

    // Declared before the screens, which are built on its platform, so that they are destroyed
    // first.
    ProgramHarness h;
    std::vector<std::unique_ptr<platform::Screen>> screens;
};
