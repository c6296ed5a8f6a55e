/*
 * Builds animated GIFs in memory from tables of sizes, delays and loop counts. For each table row
 * make() takes one frame per delay, frameOf() fills the frame's rectangle with palette indices
 * from scenePoint(), and GifWriter encodes the lot. Nothing is random or kept between calls, so
 * the pixels handed to the writer are the same at every run. The palette's split is shared
 * knowledge: index 0 is the clear one, 1 to 15 are ground and 16 upwards are figure, and
 * scenePoint() must keep to it.
 */
#include "BenchPictures.h"

#include "GifWriter.h"

#include <cmath>
#include <numbers>

using testing_support::GifWriter;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

constexpr std::uint8_t transparentIndex = 0;

// Indices below 16 are dark blues for the ground; the rest climb from purple (80, 20, 90) to
// orange, ending at (254, 139, 11) for index 255.
std::vector<QRgb> palette()
{
    std::vector<QRgb> colours(256);
    for (int i = 0; i < 16; ++i)
        colours[static_cast<std::size_t>(i)] = qRgb(i * 2, i * 2, 20 + i * 4);
    for (int i = 16; i < 256; ++i) {
        const int t = i - 16;
        colours[static_cast<std::size_t>(i)] = qRgb(80 + t * 175 / 240, 20 + t * 120 / 240, 90 - t * 80 / 240);
    }
    return colours;
}

std::vector<int> repeated(int count, int delay)
{
    return std::vector<int>(static_cast<std::size_t>(count), delay);
}

// Strings runs of delays together, and the length of the result decides the number of frames: nine
// 2s, a 6, six 2s and a 4 make 17 frames.
std::vector<int> joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The scene of frame `index` at one point: a shaded ellipse circling the
// middle, over a dark gradient or over nothing.
std::uint8_t scenePoint(QSize size, int x, int y, int index, int count, bool transparent)
{
    // Frame `index` stands at index / count of a full turn, so the step from the last frame to the
    // first is as long as the others. The figure stays inside the picture: sideways it reaches at
    // most 1/5 + 1/4 = 0.45 of the width from the middle.
    const double angle = 2 * std::numbers::pi * index / count;
    const double cx = size.width() / 2.0 + size.width() / 5.0 * std::sin(angle);
    const double cy = size.height() / 2.0 + size.height() / 8.0 * std::cos(angle);
    const double dx = (x - cx) / (size.width() / 4.0);
    const double dy = (y - cy) / (size.height() / 3.0);
    const double d = dx * dx + dy * dy;
    // A hash of place and frame cut down to 0 to 3; the shift binds tighter than the mask. With
    // the frame number in it the grain changes from frame to frame, yet repeats at every run.
    const unsigned grain = (static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u
                            ^ static_cast<unsigned>(index) * 83492791u) >> 7 & 3u;
    // Inside the ellipse the index runs from 16 at the rim to at most 16 + 230 + 3 = 249 at the
    // centre, so it never meets the ground's indices.
    if (d < 1.0)
        return static_cast<std::uint8_t>(std::min(255, 16 + static_cast<int>((1.0 - d) * 230) + int(grain)));
    if (transparent)
        return transparentIndex;
    // Starts at 1 to keep clear of the transparent index. In the last row of a picture 480 high,
    // 479 * 14 / 480 is 13, so the grain brings it to 15 at most, just below the figure's colours.
    return static_cast<std::uint8_t>(1 + y * 14 / size.height() + (grain == 3 ? 1 : 0));
}

TestFrame frameOf(QSize size, QRect rect, int index, int count, bool transparent, int delay)
{
    TestFrame frame;
    frame.rect = rect;
    frame.delay = delay;
    // In GIF terms 2 clears the frame's area before the next one and 1 leaves it standing. Clear
    // pixels do not cover what lies beneath, so without clearing the earlier figures would stay
    // visible.
    frame.disposal = transparent ? 2 : 1;
    frame.transparentIndex = transparent ? transparentIndex : -1;
    frame.pixels.reserve(static_cast<std::size_t>(rect.width() * rect.height()));
    // QRect's right and bottom are inclusive, hence <=. The coordinates are those of the whole
    // picture, not of the rectangle, so a partial frame lines up with the full one below it.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            frame.pixels.push_back(scenePoint(size, x, y, index, count, transparent));
    return frame;
}

// Opaque pictures store their later frames as the changed middle part only,
// as optimised artwork does; transparent ones store every frame whole.
BenchPicture make(std::string name, QSize size, std::vector<int> delays, std::optional<int> loops,
                  bool transparent, QPoint place = {})
{
    TestGif gif{size, palette(), loops, false, false, {}};
    const int count = static_cast<int>(delays.size());
    const QRect whole(QPoint(0, 0), size);
    // Whole-number division: 640 x 480 gives a part of 480 x 360 at (80, 60).
    const QRect middle(size.width() / 8, size.height() / 8, size.width() * 3 / 4, size.height() * 3 / 4);
    for (int i = 0; i < count; ++i) {
        // The first frame must be whole, since the later partial ones rest on it.
        const QRect rect = transparent || i == 0 ? whole : middle;
        gif.frames.push_back(frameOf(size, rect, i, count, transparent, delays[static_cast<std::size_t>(i)]));
    }
    // The delays can be moved out here because the loop is done with them and each frame holds its
    // own copy.
    return {std::move(name), size, std::move(delays), loops, transparent, place, GifWriter::write(gif)};
}

}  // namespace

// Each row gives name, size, delays, loop count, transparency and place. A loop count of 0 is a
// value of its own, endless in GIF terms, and not the same as an empty optional. Places must leave
// room on the screen: day 30 ends exactly at the bottom, 500 + 100 = 600.
std::vector<BenchPicture> BenchPictures::calendarScreen()
{
    return {
        make("day 13", {100, 273}, {23, 22, 22, 10, 19, 10, 10, 10, 10, 10, 15, 24, 23, 40, 22}, 0, true, {10, 10}),
        make("day 14", {90, 120}, joined({repeated(9, 2), {6}, repeated(6, 2), {4}}), 1000, false, {120, 10}),
        make("day 15", {190, 150}, repeated(4, 20), 1000, true, {220, 10}),
        make("day 16", {86, 114}, repeated(2, 55), 1000, true, {420, 10}),
        make("day 17", {150, 127}, repeated(2, 40), 0, false, {520, 10}),
        make("day 18", {74, 32}, repeated(2, 16), 0, true, {680, 10}),
        make("day 19", {166, 220}, {2, 3, 3, 1, 3, 3}, 0, true, {10, 290}),
        make("day 20", {98, 157}, joined({{50, 20, 12}, repeated(8, 6)}), 997, true, {180, 170}),
        make("day 21", {128, 128}, repeated(31, 7), 1000, true, {290, 170}),
        make("day 22", {124, 208}, joined({{400}, repeated(12, 10)}), 0, false, {430, 150}),
        make("day 23", {51, 145}, joined({{150}, repeated(10, 10), {150}, repeated(10, 10)}), 0, true, {560, 150}),
        make("day 24", {125, 125}, joined({{5}, repeated(9, 1)}), 1000, true, {620, 150}),
        make("day 25", {60, 85}, repeated(4, 15), 0, true, {180, 340}),
        make("day 26", {58, 139}, repeated(20, 5), 0, false, {250, 320}),
        make("day 27", {122, 195}, repeated(3, 25), 0, true, {320, 330}),
        make("day 28", {173, 199}, repeated(4, 10), 0, false, {450, 380}),
        make("day 29", {149, 187}, {0, 0, 0}, 1000, false, {630, 300}),
        make("day 30", {200, 100}, joined({repeated(5, 1), {80}, repeated(4, 1)}), 999, true, {10, 500}),
        make("day 31", {120, 90}, {120, 30, 10}, 0, false, {660, 500}),
    };
}

// The background sits centred, with 80 left at each side and 60 above and below, and every ghost
// reaches over part of it, so the pictures overlap.
std::vector<BenchPicture> BenchPictures::gameScreen()
{
    return {
        make("background", {640, 480}, repeated(8, 10), 0, false, {80, 60}),
        make("ghost 0", {150, 150}, repeated(8, 11), 0, true, {10, 10}),
        make("ghost 1", {121, 144}, repeated(4, 5), 0, true, {170, 10}),
        make("ghost 2", {150, 150}, repeated(10, 1), 0, true, {300, 10}),
        make("ghost 3", {86, 115}, repeated(2, 55), 1000, true, {460, 10}),
        make("ghost 4", {157, 159}, repeated(4, 20), 0, true, {560, 10}),
        make("ghost 5", {113, 97}, repeated(6, 10), 0, true, {10, 300}),
        make("ghost 6", {103, 119}, repeated(6, 10), 0, true, {130, 300}),
        make("ghost 7", {256, 107}, repeated(10, 10), 0, true, {240, 300}),
        make("ghost 8", {125, 155}, repeated(4, 25), 0, true, {510, 300}),
        make("ghost 9", {49, 53}, repeated(8, 6), 1000, true, {650, 300}),
    };
}

// These rows leave the place at its default (0, 0). The names repeat size and frame count by hand,
// so they must change with the delays: 1 + 10 + 1 + 10 gives the 22 frames of 51x145.
std::vector<BenchPicture> BenchPictures::decodingSet()
{
    return {
        make("640x480, 8 frames, opaque", {640, 480}, repeated(8, 10), 0, false),
        make("629x68, 11 frames", {629, 68}, joined({repeated(10, 1), {200}}), 32760, true),
        make("150x150, 10 frames", {150, 150}, repeated(10, 1), 0, true),
        make("128x128, 31 frames", {128, 128}, repeated(31, 7), 1000, true),
        make("173x199, 4 frames, opaque", {173, 199}, repeated(4, 10), 0, false),
        make("51x145, 22 frames", {51, 145}, joined({{150}, repeated(10, 10), {150}, repeated(10, 10)}), 0, true),
        make("49x53, 8 frames", {49, 53}, repeated(8, 6), 1000, true),
    };
}
