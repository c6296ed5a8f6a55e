// Leaving full screen the first time, the window takes the largest whole
// multiple of the 800 x 600 display that fits the screen's free area with its
// frame, centred on it, so every display pixel shows as a sharp square.

#include "platform/display/WindowedPlace.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char* screen;
    QRect available;  // the screen less its panels
    QMargins frame;
    QRect expected;   // the window's own area, inside the frame
};

const QMargins kFrame(4, 28, 4, 4);

const PlaceCase kPlaces[] = {
    {"1024 x 768 with a panel", {0, 0, 1024, 738}, kFrame, {112, 81, 800, 600}},
    {"1920 x 1080: twice is too tall", {0, 32, 1920, 1048}, kFrame, {560, 268, 800, 600}},
    {"2560 x 1440", {0, 0, 2560, 1400}, kFrame, {480, 112, 1600, 1200}},
    {"3840 x 2160 at scale 100 %", {0, 0, 3840, 2160}, kFrame, {720, 192, 2400, 1800}},
    {"3840 x 2160 at scale 200 %", {0, 0, 1920, 1080}, kFrame, {560, 252, 800, 600}},
    {"1600 x 1200 exactly: the frame does not fit", {0, 0, 1600, 1200}, kFrame, {400, 312, 800, 600}},
    {"second monitor to the right", {1920, 0, 1280, 1024}, kFrame, {2160, 224, 800, 600}},
    {"640 x 480: smaller than the display", {0, 0, 640, 480}, kFrame, {21, 28, 597, 448}},
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.screen;
}

}  // namespace

class WindowedPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowedPlaceTest, FirstWindowedPlaceIsTheLargestWholeMultipleThatFitsCentred)
{
    const PlaceCase c = GetParam();
    const QRect place = platform::firstWindowedPlace(c.available, c.frame, QSize(800, 600));
    EXPECT_EQ(place, c.expected) << place.x() << "," << place.y() << " " << place.width() << "x"
                                 << place.height();
    EXPECT_TRUE(c.available.contains(place.marginsAdded(c.frame))) << "the frame leaves the free area";
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowedPlaceTest, testing::ValuesIn(kPlaces));
