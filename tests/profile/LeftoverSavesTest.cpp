// A save killed in the instant before its rename leaves its temporary file
// beside data.pac. At start-up such files of ours that are older than a
// minute are removed; everything else in the folder stays.

#include "TestFolder.h"

#include "platform/profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace platform;

namespace {

// Stands for another user; the chown below makes it both owner and group of the file.
constexpr uid_t kNobody = 65534;

void ageBy(const std::string& path, int seconds)
{
    // lstat and lutimes act on a link itself. Calls that followed it would age data.pac and leave
    // the link young, and the link's case would then pass for its age instead of its kind.
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0) << path;
    const struct timeval times[2] = {{status.st_atime - seconds, 0}, {status.st_mtime - seconds, 0}};
    ASSERT_EQ(::lutimes(path.c_str(), times), 0) << path;
}

TEST(LeftoverSaves, startUpRemovesOnlyOurOwnTemporaryFilesOlderThanAMinute)
{
    struct Case {
        const char* name;
        int ageSeconds;
        std::function<void(const TestFolder&, const std::string& name)> make;
        bool removed;
    };
    const auto file = [](const TestFolder& folder, const std::string& name) { folder.writeBytes(name, "[settings]\r\n"); };
    const auto folderNamed = [](const TestFolder& folder, const std::string& name) {
        std::filesystem::create_directory(folder.path(name));
    };
    const auto link = [](const TestFolder& folder, const std::string& name) {
        std::filesystem::create_symlink(folder.path("data.pac"), folder.path(name));
    };
    const auto othersFile = [file](const TestFolder& folder, const std::string& name) {
        file(folder, name);
        ASSERT_EQ(::chown(folder.path(name).c_str(), kNobody, kNobody), 0);
    };
    // A name counts as ours when exactly six letters or digits follow "data.pac.": "aB3xY9z" has
    // seven and "aB-xY9" holds a dash. Folder, Linked and Others do have six, so their kind or
    // owner alone must save them. The ages 61 and 30 lie on either side of the minute.
    std::vector<Case> cases = {
        {"data.pac.aB3xY9", 120, file, true},
        {"data.pac.Qt0000", 61, file, true},
        {"data.pac.young1", 30, file, false},
        {"data.pac.bak", 3600, file, false},
        {"data.pac.aB3xY9z", 3600, file, false},
        {"data.pac.aB-xY9", 3600, file, false},
        {"other.pac.aB3xY9", 3600, file, false},
        {"data.pac.Folder", 3600, folderNamed, false},
        {"data.pac.Linked", 3600, link, false},
    };
    // Giving a file away takes the superuser's rights, so a run without them leaves this case out.
    if (::geteuid() == 0)
        cases.push_back({"data.pac.Others", 3600, othersFile, false});

    TestFolder folder;
    folder.writeBytes("data.pac", "[settings]\r\ninfo=1\r\n");
    for (const auto& c : cases) {
        c.make(folder, c.name);
        ageBy(folder.path(c.name), c.ageSeconds);
    }

    ProfileFile(folder.path("data.pac")).removeLeftoverSaves();

    // symlink_status asks about the link itself, so the link's case does not depend on data.pac
    // still being there.
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(folder.path(c.name))), !c.removed) << c.name;
    EXPECT_EQ(folder.readBytes("data.pac"), "[settings]\r\ninfo=1\r\n");
}

TEST(LeftoverSaves, aMissingFolderIsNoError)
{
    // The folder "missing" is not made, so the clean-up has nothing to list and must return
    // quietly.
    TestFolder folder;
    EXPECT_NO_THROW(ProfileFile(folder.path("missing/data.pac")).removeLeftoverSaves());
}

}  // namespace
