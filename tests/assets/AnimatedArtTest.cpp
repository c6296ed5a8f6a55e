// Every animated picture of the start, game and calendar screens, read back with giflib,
// against the table of sizes, frames, delays and loop counts it was drawn for, and the
// transparency each one needs to play and draw right.

#include "ArtFiles.h"
#include "GifReader.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace {

// In a list of delays: the frame has no graphic control block at all.
constexpr int kNoControlBlock = -1;

// One row of the table: what a picture has to read back as.
struct AnimatedCase {
    const char* file;
    int width, height;
    // One entry per frame, in the hundredths of a second that GIF uses, so the length of the list
    // also fixes the number of frames.
    std::vector<int> delays;
    // In the GIF loop extension 0 stands for endless play.
    int loops;
};

// Delays written as runs: {{5, 7}, {2, 4}} is five frames of 7 then two of 4.
std::vector<int> runs(std::initializer_list<std::pair<int, int>> list)
{
    std::vector<int> delays;
    for (const auto& [count, delay] : list)
        delays.insert(delays.end(), static_cast<std::size_t>(count), delay);
    return delays;
}

// Built on the first call and kept to the end of the run, so the returned reference stays good.
// Tests that loop over the table take in a new row by themselves, sorted by the folder and name at
// the start of its path.
const std::vector<AnimatedCase>& animatedPictures()
{
    static const std::vector<AnimatedCase> table{
        {"start/GIFImage1.gif", 300, 86, runs({{1, 200}, {5, 7}, {2, 4}}), 0},
        {"start/GIFImage2.gif", 50, 134, runs({{21, 3}}), 0},
        {"start/GIFImage3.gif", 50, 134, runs({{21, 3}}), 0},
        {"start/GIFImage4.gif", 180, 100, runs({{3, 20}}), 0},
        {"start/GIFImage6.gif", 629, 68, runs({{10, 1}, {1, 200}}), 32760},
        {"game/GIFImage1.gif", 640, 480, runs({{8, 10}}), 0},
        {"game/hase0.gif", 150, 150, runs({{8, 11}}), 0},
        {"game/hase1.gif", 121, 144, runs({{4, 5}}), 0},
        {"game/hase2.gif", 150, 150, runs({{10, 1}}), 0},
        {"game/hase3.gif", 86, 115, runs({{2, 55}}), 1000},
        {"game/hase4.gif", 157, 159, runs({{4, 20}}), 0},
        {"game/hase5.gif", 113, 97, runs({{6, 10}}), 0},
        {"game/hase6.gif", 103, 119, runs({{6, 10}}), 0},
        {"game/hase7.gif", 256, 107, runs({{10, 10}}), 0},
        {"game/hase8.gif", 125, 155, runs({{4, 25}}), 0},
        {"game/hase9.gif", 49, 53, runs({{8, 6}}), 1000},
        {"calendar/GIFImage13.gif", 100, 273, {23, 22, 22, 10, 19, 10, 10, 10, 10, 10, 15, 24, 23, 40, 22}, 0},
        {"calendar/GIFImage14.gif", 90, 120, runs({{9, 2}, {1, 6}, {6, 2}, {1, 4}}), 1000},
        {"calendar/GIFImage15.gif", 190, 150, runs({{4, 20}}), 1000},
        {"calendar/GIFImage16.gif", 86, 114, runs({{2, 55}}), 1000},
        {"calendar/GIFImage17.gif", 150, 127, runs({{2, 40}}), 0},
        {"calendar/GIFImage18.gif", 74, 32, runs({{2, 16}}), 0},
        {"calendar/GIFImage19.gif", 166, 220, runs({{1, 2}, {2, 3}, {1, 1}, {2, 3}}), 0},
        {"calendar/GIFImage20.gif", 98, 157, runs({{1, 50}, {1, 20}, {1, 12}, {8, 6}}), 997},
        {"calendar/GIFImage21.gif", 128, 128, runs({{31, 7}}), 1000},
        {"calendar/GIFImage22.gif", 124, 208, runs({{1, 400}, {12, 10}}), 0},
        {"calendar/GIFImage23.gif", 51, 145, runs({{1, 150}, {10, 10}, {1, 150}, {10, 10}}), 0},
        {"calendar/GIFImage24.gif", 125, 125, runs({{1, 5}, {9, 1}}), 1000},
        {"calendar/GIFImage25.gif", 60, 85, runs({{4, 15}}), 0},
        {"calendar/GIFImage26.gif", 58, 139, runs({{20, 5}}), 0},
        {"calendar/GIFImage27.gif", 122, 195, runs({{3, 25}}), 0},
        {"calendar/GIFImage28.gif", 173, 199, runs({{4, 10}}), 0},
        {"calendar/GIFImage29.gif", 149, 187, {kNoControlBlock, 0, 0}, 1000},
        {"calendar/GIFImage30.gif", 200, 100, runs({{5, 1}, {1, 80}, {4, 1}}), 999},
        {"calendar/GIFImage31.gif", 120, 90, {120, 30, 10}, 0},
    };
    return table;
}

// Reads a file at its first request and keeps the result, a failed read included, since many tests
// ask for the same pictures. A std::map does not move its entries when others are added, so
// references handed out earlier stay valid.
const ReadGif& picture(const std::string& file)
{
    static std::map<std::string, ReadGif> cache;
    auto found = cache.find(file);
    if (found == cache.end())
        found = cache.emplace(file, readGifFile(artPath(QString::fromStdString(file)))).first;
    return found->second;
}

// Searching backwards from position 0 can only match at the very start, which makes this a prefix
// test: "game/hase0.gif" passes, "game/GIFImage1.gif" does not.
bool isGhost(const std::string& file)
{
    return file.rfind("game/hase", 0) == 0;
}

// The same prefix test for the calendar folder. It takes in 19 rows, GIFImage13 to GIFImage31.
bool isDay(const std::string& file)
{
    return file.rfind("calendar/", 0) == 0;
}

// Day pictures with a background of their own: nothing beneath them ever shows.
bool hasOwnBackground(const std::string& file)
{
    // Two tests use this set from opposite sides: its seven pictures may have no clear point in
    // any frame, the other twelve days need at least one in every frame. A picture on the wrong
    // side fails.
    static const std::set<std::string> days{
        "calendar/GIFImage14.gif", "calendar/GIFImage17.gif", "calendar/GIFImage22.gif", "calendar/GIFImage26.gif",
        "calendar/GIFImage28.gif", "calendar/GIFImage29.gif", "calendar/GIFImage31.gif"};
    return days.count(file) > 0;
}

// Counts the points of a built-up picture that are fully transparent; a half-transparent point
// does not count. Unlike clearAt, it sees what remains of earlier frames too.
int clearPoints(const QImage& shown)
{
    int clear = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            clear += qAlpha(shown.pixel(x, y)) == 0;
    return clear;
}

// A frame point that lets what lies beneath show.
bool clearAt(const ReadFrame& frame, int x, int y)
{
    // A frame without the transparency flag has a negative index, and then none of its points is
    // clear. Here x and y count from the frame's own corner, not from the picture's.
    return frame.transparentIndex >= 0 && frame.indexAt(x, y) == frame.transparentIndex;
}

}  // namespace

TEST(AnimatedArt, HasItsSizeFramesDelaysAndLoopCount)
{
    for (const AnimatedCase& c : animatedPictures()) {
        SCOPED_TRACE(c.file);
        const ReadGif& gif = picture(c.file);
        // An unreadable file ends the whole test here, so the rows after it are not compared in
        // that run.
        ASSERT_TRUE(gif.ok);
        EXPECT_EQ(gif.version, "GIF89a");
        EXPECT_EQ(gif.width, c.width);
        EXPECT_EQ(gif.height, c.height);
        EXPECT_EQ(gif.loops, c.loops);
        std::vector<int> delays;
        for (const ReadFrame& f : gif.frames) {
            // A frame may be smaller than the picture and lie anywhere in it, but may not reach
            // past its edges.
            EXPECT_TRUE(QRect(0, 0, c.width, c.height).contains(f.rect)) << "a frame leaves the screen";
            // The marker keeps a missing control block apart from a real delay of 0:
            // calendar/GIFImage29.gif expects -1, 0, 0.
            delays.push_back(f.hasControlBlock ? f.delay : kNoControlBlock);
        }
        // Comparing whole lists checks the number of frames as well: a torch with 20 frames of 3
        // fails, as 21 are expected.
        EXPECT_EQ(delays, c.delays);
    }
}

TEST(AnimatedArt, GhostsAreFlaggedAndClearedOnEveryFrame)
{
    for (const AnimatedCase& c : animatedPictures()) {
        if (!isGhost(c.file))
            continue;
        SCOPED_TRACE(c.file);
        for (const ReadFrame& f : picture(c.file).frames) {
            EXPECT_GE(f.transparentIndex, 0);
            // Disposal 2 clears the frame's area before the next frame is drawn. If the frame were
            // left standing, the old pose would show through the clear points of the new one.
            EXPECT_EQ(f.disposal, 2);
        }
    }
}

TEST(AnimatedArt, OnlyTheWingedGhostIsInterlaced)
{
    for (const AnimatedCase& c : animatedPictures()) {
        SCOPED_TRACE(c.file);
        // The comparison on the right is true for one file only, so the same line demands
        // interlacing there and forbids it everywhere else. The conversion to std::string makes it
        // compare the text, not the pointers.
        for (const ReadFrame& f : picture(c.file).frames)
            EXPECT_EQ(f.interlaced, std::string(c.file) == "game/hase7.gif");
    }
}

TEST(AnimatedArt, TitleIsOpaqueOnItsFirstFrameAndFlaggedOnTheOthers)
{
    const ReadGif& gif = picture("start/GIFImage4.gif");
    // Asserted rather than expected, because the lines below index the three frames.
    ASSERT_EQ(gif.frames.size(), 3u);
    // A negative index means that the frame carries no transparency flag.
    EXPECT_LT(gif.frames[0].transparentIndex, 0);
    EXPECT_GE(gif.frames[1].transparentIndex, 0);
    EXPECT_GE(gif.frames[2].transparentIndex, 0);
}

TEST(AnimatedArt, GameBackgroundIsFlaggedButHasNoClearPoint)
{
    const ReadGif& gif = picture("game/GIFImage1.gif");
    ASSERT_FALSE(gif.frames.empty());
    EXPECT_EQ(gif.frames[0].rect, QRect(0, 0, 640, 480)) << "the first frame must cover the screen";
    for (const ReadFrame& f : gif.frames) {
        // The flag and its use are two things: each frame has to name a transparent index, yet no
        // point may have it. The assertion comes first because a negative index cannot be looked
        // up.
        ASSERT_GE(f.transparentIndex, 0);
        EXPECT_FALSE(f.usesIndex(f.transparentIndex));
    }
}

TEST(AnimatedArt, WingedGhostKeepsItsLeftEdgeClearAndVanishesInItsLastFrame)
{
    const ReadGif& gif = picture("game/hase7.gif");
    ASSERT_EQ(gif.frames.size(), 10u);
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        const ReadFrame& f = gif.frames[i];
        // x is a column of the whole picture and is turned into a frame column for the lookup. A
        // frame that starts at column 1 has just that column checked, and one that starts at
        // column 2 or further right has none.
        for (int x = f.rect.left(); x < 2; ++x)
            for (int y = 0; y < f.rect.height(); ++y)
                ASSERT_TRUE(clearAt(f, x - f.rect.left(), y)) << "frame " << i + 1 << " column " << x;
    }
    EXPECT_TRUE(gif.frames[9].allTransparent());
}

TEST(AnimatedArt, TorchesShowTheHolderAloneThenFlamesAtTheTop)
{
    for (const char* file : {"start/GIFImage2.gif", "start/GIFImage3.gif"}) {
        SCOPED_TRACE(file);
        const ReadGif& gif = picture(file);
        ASSERT_EQ(gif.frames.size(), 21u);
        const ReadFrame& holder = gif.frames[0];
        bool holderBelowFlames = false;
        // The flames take up rows 0 to 51 of the picture, so the holder is looked for from row 52
        // down. The row is converted to the frame's own count: a frame starting at row 40 is
        // searched from its row 12, one starting at row 60 from its row 0. A single point that is
        // not clear is enough.
        for (int y = std::max(0, 52 - holder.rect.top()); y < holder.rect.height(); ++y)
            for (int x = 0; x < holder.rect.width(); ++x)
                holderBelowFlames = holderBelowFlames || !clearAt(holder, x, y);
        EXPECT_TRUE(holderBelowFlames);
        // Starts at 1 because frame 0 is the holder; the messages count frames from 1.
        for (std::size_t i = 1; i < gif.frames.size(); ++i) {
            EXPECT_EQ(gif.frames[i].rect.size(), QSize(30, 52)) << "frame " << i + 1;
            EXPECT_EQ(gif.frames[i].rect.top(), 0) << "frame " << i + 1;
        }
    }
}

TEST(AnimatedArt, LightningIsEmptyBetweenItsFlashes)
{
    const ReadGif& gif = picture("start/GIFImage6.gif");
    ASSERT_EQ(gif.frames.size(), 11u);
    for (std::size_t frame = 1; frame <= 11; ++frame) {
        // Frames are counted from 1 here, so the lightning shows in 1, 3, 4, 6, 8 and 10. Frame 11
        // is the one with a delay of 200 in the table, which gives two dark seconds at the end of
        // each pass.
        const bool empty = frame == 2 || frame == 5 || frame == 7 || frame == 9 || frame == 11;
        EXPECT_EQ(gif.frames[frame - 1].allTransparent(), empty) << "frame " << frame;
    }
}

// Pictures whose claws, shoes or glow once ran into the border and were cut off there.
TEST(AnimatedArt, ClawsAndGlowsFadeOutBeforeThePictureEdgeInEveryFrame)
{
    constexpr int margin = 2;
    for (const char* file : {"game/hase6.gif", "game/hase9.gif", "start/GIFImage6.gif"}) {
        SCOPED_TRACE(file);
        // Built-up pictures are checked rather than single frames, so a point left over from an
        // earlier frame counts too.
        const std::vector<QImage> shown = builtUpFrames(picture(file));
        ASSERT_FALSE(shown.empty());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QImage& frame = shown[i];
            // Takes two points off each side: for hase6, 103 x 119, columns 2 to 100 and rows 2 to
            // 116 remain. Outside them even the faintest visible point counts as touching the
            // border.
            const QRect inner = frame.rect().adjusted(margin, margin, -margin, -margin);
            int onBorder = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    onBorder += !inner.contains(x, y) && qAlpha(frame.pixel(x, y)) != 0;
            EXPECT_EQ(onBorder, 0) << "frame " << i + 1;
        }
    }
}

TEST(AnimatedArt, TheSetUsesEveryDisposalMethodBothKindsOfTableAndForeignBlocks)
{
    std::set<int> disposals;
    bool global = false, local = false;
    int comments = 0, foreign = 0;
    for (const AnimatedCase& c : animatedPictures()) {
        const ReadGif& gif = picture(c.file);
        for (const ReadFrame& f : gif.frames) {
            // A frame without a control block states no disposal method and adds none to the set.
            // Its colour table still counts, as local or global.
            if (f.hasControlBlock)
                disposals.insert(f.disposal);
            (f.localTable ? local : global) = true;
        }
        comments += gif.comments;
        foreign += gif.otherApplications;
    }
    // Equality fails on a missing method and also on a value outside 0 to 3. The demand is on the
    // set as a whole: exchanging one picture can break it if that picture was the last to use a
    // method.
    EXPECT_EQ(disposals, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(global);
    EXPECT_TRUE(local);
    EXPECT_GE(comments, 1);
    EXPECT_GE(foreign, 1);
}

TEST(CalendarArt, DaysWithABackgroundOfTheirOwnShowNoClearPointInAnyFrame)
{
    for (const AnimatedCase& c : animatedPictures()) {
        if (!hasOwnBackground(c.file))
            continue;
        SCOPED_TRACE(c.file);
        // What counts is the picture after each frame has been applied, so a frame with clear
        // points passes as long as earlier frames fill them.
        const std::vector<QImage> shown = builtUpFrames(picture(c.file));
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(clearPoints(shown[i]), 0) << "frame " << i + 1;
    }
}

TEST(CalendarArt, BlackBackedDaysCarryTheTransparencyFlagButNeverUseIt)
{
    // Five of the seven days with their own background; the other two have no flag on their first
    // frame and are checked in the next test.
    for (const char* file : {"calendar/GIFImage14.gif", "calendar/GIFImage17.gif", "calendar/GIFImage22.gif",
                             "calendar/GIFImage26.gif", "calendar/GIFImage28.gif"}) {
        SCOPED_TRACE(file);
        for (const ReadFrame& f : picture(file).frames) {
            ASSERT_GE(f.transparentIndex, 0);
            EXPECT_FALSE(f.usesIndex(f.transparentIndex));
        }
    }
}

TEST(CalendarArt, GhoulAndCastleCarryNoTransparencyFlagOnTheirFirstFrame)
{
    for (const char* file : {"calendar/GIFImage29.gif", "calendar/GIFImage31.gif"}) {
        SCOPED_TRACE(file);
        const ReadGif& gif = picture(file);
        ASSERT_FALSE(gif.frames.empty());
        // No flag and full size together mean that the first frame hides everything beneath the
        // picture.
        EXPECT_LT(gif.frames[0].transparentIndex, 0);
        EXPECT_EQ(gif.frames[0].rect, QRect(0, 0, gif.width, gif.height)) << "the first frame must cover the screen";
    }
}

TEST(CalendarArt, EveryOtherDayLetsTheScreenShowThroughInEveryFrame)
{
    int days = 0;
    for (const AnimatedCase& c : animatedPictures()) {
        if (!isDay(c.file) || hasOwnBackground(c.file))
            continue;
        SCOPED_TRACE(c.file);
        ++days;
        const std::vector<QImage> shown = builtUpFrames(picture(c.file));
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_GT(clearPoints(shown[i]), 0) << "frame " << i + 1;
    }
    // 19 calendar rows less the 7 with their own background. The count keeps the loop from passing
    // by checking too little, and it has to be changed when a day is added to or taken from this
    // group.
    EXPECT_EQ(days, 12);
}

TEST(CalendarArt, WailingGhostShowsNothingForItsFirstHalfSecond)
{
    const ReadGif& gif = picture("calendar/GIFImage20.gif");
    ASSERT_FALSE(gif.frames.empty());
    // The table gives this frame a delay of 50, which is the half second.
    EXPECT_TRUE(gif.frames[0].allTransparent());
    const std::vector<QImage> shown = builtUpFrames(gif);
    // Every point of the built-up picture has to be clear, 98 x 157 = 15386 of them.
    EXPECT_EQ(clearPoints(shown[0]), gif.width * gif.height);
    EXPECT_LT(clearPoints(shown[1]), gif.width * gif.height) << "the ghost must appear after the empty frame";
}

TEST(CalendarArt, BurningGhoulEndsOnItsFirstFrame)
{
    const std::vector<QImage> shown = builtUpFrames(picture("calendar/GIFImage29.gif"));
    ASSERT_EQ(shown.size(), 3u);
    // The last picture equals the first, so a new pass starts without a visible jump. The check
    // after it is needed because three equal pictures would pass this one.
    EXPECT_TRUE(shown[2] == shown[0]);
    EXPECT_FALSE(shown[1] == shown[0]) << "the flames must show in the middle frame";
}

TEST(CalendarArt, RedGhostAppearsOnlyAfterItsBlackFirstFrame)
{
    const std::vector<QImage> shown = builtUpFrames(picture("calendar/GIFImage22.gif"));
    ASSERT_EQ(shown.size(), 13u);
    // Counts the points whose colour passes the given test; each true adds 1.
    const auto pointsWhere = [](const QImage& image, auto test) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += test(image.pixel(x, y));
        return count;
    };
    // All 25792 points have to be black and opaque: qRgb sets full alpha, so a transparent point
    // does not match even if its colour is black.
    EXPECT_EQ(pointsWhere(shown[0], [](QRgb p) { return p == qRgb(0, 0, 0); }), 124 * 208);
    // Holds the highest count found in any one frame after the first, not a sum over frames. A
    // point is red when its red is more than twice its green plus 40: red 120 with green 30
    // passes, as 120 > 100, while a grey of 120 does not, as 120 < 280. Blue is not looked at.
    int reddest = 0;
    for (std::size_t i = 1; i < shown.size(); ++i)
        reddest = std::max(reddest, pointsWhere(shown[i], [](QRgb p) { return qRed(p) > 2 * qGreen(p) + 40; }));
    EXPECT_GT(reddest, 100) << "no red ghost after the black";
}

TEST(CalendarArt, TheDaysUseEveryDisposalMethodBothKindsOfTableAndComments)
{
    std::set<int> disposals;
    bool global = false, local = false;
    int comments = 0;
    // The same collection as over the whole table, but the start and game pictures are skipped, so
    // the days have to cover all cases by themselves. Foreign application blocks are not asked for
    // here.
    for (const AnimatedCase& c : animatedPictures()) {
        if (!isDay(c.file))
            continue;
        const ReadGif& gif = picture(c.file);
        for (const ReadFrame& f : gif.frames) {
            if (f.hasControlBlock)
                disposals.insert(f.disposal);
            (f.localTable ? local : global) = true;
        }
        comments += gif.comments;
    }
    EXPECT_EQ(disposals, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(global);
    EXPECT_TRUE(local);
    EXPECT_GE(comments, 1);
}
