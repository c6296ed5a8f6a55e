// A save on a full disk, or on one with less room than the new file, fails
// with the usual error and leaves data.pac byte for byte as it was, whatever
// its size, on a real file system that runs out of room.

#include "SmallFileSystem.h"

#include "platform/Error.h"
#include "platform/profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

using namespace platform;

namespace {

constexpr std::size_t kPage = 4096;

std::vector<ProfileFile::Entry> hunters(int count)
{
    std::vector<ProfileFile::Entry> table;
    for (int i = 0; i < count; ++i)
        table.emplace_back("Gespenstertöter Nr. " + std::to_string(i), std::to_string(i * 10));
    return table;
}

std::optional<std::string> contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> listing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Case {
    const char* what;
    int huntersBefore;  // -1: no data.pac yet
    int huntersSaved;
    std::size_t freeBytes;
};

// About 32 bytes a hunter: 10 make a file of one page, 600 one of 19 KiB,
// beyond the 16 KiB that a buffered write keeps back until the end.
const Case kCases[] = {
    {"a small file, no room at all", 10, 12, 0},
    {"a small file, room for less than the new one", 10, 300, kPage},
    {"a large file, no room at all", 600, 601, 0},
    {"a large file, room for less than the new one", 600, 900, 2 * kPage},
    {"a first start, no room at all", -1, 1, 0},
};

TEST(FullDisk, aSaveThatFindsNoRoomFailsAndLeavesTheFileByteForByte)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        SmallFileSystem disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.reason();
        const auto path = disk.path("data.pac");
        ProfileFile file(path);
        if (c.huntersBefore >= 0) {
            file.writeFlag("settings", "info", true);
            file.writeSection("highscores", hunters(c.huntersBefore));
        }
        const auto before = contentOf(path);
        disk.leaveFree(c.freeBytes);
        const auto folderBefore = listing(disk.path(""));

        try {
            file.writeSection("highscores", hunters(c.huntersSaved));
            file.writeFlag("settings", "info", true);
            ADD_FAILURE() << "the save reported success";
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
        }

        EXPECT_EQ(contentOf(path), before);
        EXPECT_EQ(listing(disk.path("")), folderBefore) << "a temporary file was left behind";
    }
}

TEST(FullDisk, theSameSaveSucceedsOnceThereIsRoom)
{
    SmallFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    ProfileFile file(disk.path("data.pac"));
    file.writeSection("highscores", hunters(10));
    disk.leaveFree(0);
    EXPECT_THROW(file.writeSection("highscores", hunters(12)), Error);

    std::filesystem::remove(disk.path(".filler"));
    file.writeSection("highscores", hunters(12));
    EXPECT_EQ(file.readSectionValues("highscores").size(), 12u);
}

}  // namespace
