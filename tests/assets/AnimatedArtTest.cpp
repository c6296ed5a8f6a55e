// Every animated picture of the start and game screens, read back with giflib, against
// the table of sizes, frames, delays and loop counts it was drawn for, and the
// transparency each one needs to play and draw right.

#include "ArtFiles.h"
#include "GifReader.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct AnimatedCase {
    const char* file;
    int width, height;
    std::vector<int> delays;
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
    };
    return table;
}

const ReadGif& picture(const std::string& file)
{
    static std::map<std::string, ReadGif> cache;
    auto found = cache.find(file);
    if (found == cache.end())
        found = cache.emplace(file, readGifFile(artPath(QString::fromStdString(file)))).first;
    return found->second;
}

bool isGhost(const std::string& file)
{
    return file.rfind("game/hase", 0) == 0;
}

// A frame point that lets what lies beneath show.
bool clearAt(const ReadFrame& frame, int x, int y)
{
    return frame.transparentIndex >= 0 && frame.indexAt(x, y) == frame.transparentIndex;
}

}  // namespace

TEST(AnimatedArt, HasItsSizeFramesDelaysAndLoopCount)
{
    for (const AnimatedCase& c : animatedPictures()) {
        SCOPED_TRACE(c.file);
        const ReadGif& gif = picture(c.file);
        ASSERT_TRUE(gif.ok);
        EXPECT_EQ(gif.version, "GIF89a");
        EXPECT_EQ(gif.width, c.width);
        EXPECT_EQ(gif.height, c.height);
        EXPECT_EQ(gif.loops, c.loops);
        std::vector<int> delays;
        for (const ReadFrame& f : gif.frames) {
            EXPECT_TRUE(f.hasControlBlock);
            EXPECT_TRUE(QRect(0, 0, c.width, c.height).contains(f.rect)) << "a frame leaves the screen";
            delays.push_back(f.delay);
        }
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
            EXPECT_EQ(f.disposal, 2);
        }
    }
}

TEST(AnimatedArt, OnlyTheWingedGhostIsInterlaced)
{
    for (const AnimatedCase& c : animatedPictures()) {
        SCOPED_TRACE(c.file);
        for (const ReadFrame& f : picture(c.file).frames)
            EXPECT_EQ(f.interlaced, std::string(c.file) == "game/hase7.gif");
    }
}

TEST(AnimatedArt, TitleIsOpaqueOnItsFirstFrameAndFlaggedOnTheOthers)
{
    const ReadGif& gif = picture("start/GIFImage4.gif");
    ASSERT_EQ(gif.frames.size(), 3u);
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
        for (int y = std::max(0, 52 - holder.rect.top()); y < holder.rect.height(); ++y)
            for (int x = 0; x < holder.rect.width(); ++x)
                holderBelowFlames = holderBelowFlames || !clearAt(holder, x, y);
        EXPECT_TRUE(holderBelowFlames);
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
        const bool empty = frame == 2 || frame == 5 || frame == 7 || frame == 9 || frame == 11;
        EXPECT_EQ(gif.frames[frame - 1].allTransparent(), empty) << "frame " << frame;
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
            if (f.hasControlBlock)
                disposals.insert(f.disposal);
            (f.localTable ? local : global) = true;
        }
        comments += gif.comments;
        foreign += gif.otherApplications;
    }
    EXPECT_EQ(disposals, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(global);
    EXPECT_TRUE(local);
    EXPECT_GE(comments, 1);
    EXPECT_GE(foreign, 1);
}
