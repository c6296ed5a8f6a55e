// A save killed at any moment leaves the complete old file or the complete
// new one: a child saves in a loop and is killed at random moments.

#include "TestFolder.h"

#include "platform/profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr int kRounds = 200;
constexpr int kSavesPerChild = 400;  // bounds a child that no kill reaches
constexpr int kLongestWaitMicroseconds = 15000;

const std::string kOldValue(300, 'o');
const std::string kNewValue = "new";

[[noreturn]] void saveInALoop(const std::string& path)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ProfileFile file(path);
    for (int save = 0; save < kSavesPerChild; ++save)
        file.writeValue("settings", "round", save % 2 == 0 ? kNewValue : kOldValue);
    ::_exit(0);
}

// Big enough that writing it takes a while, so kills land inside saves.
std::vector<ProfileFile::Entry> bigTable()
{
    std::vector<ProfileFile::Entry> table;
    for (int i = 0; i < 3000; ++i)
        table.emplace_back("Gespenstertöter Nr. " + std::to_string(i), std::to_string(i * 7));
    return table;
}

TEST(AtomicSave, aSaveKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    TestFolder folder;
    const auto path = folder.path("data.pac");
    ProfileFile file(path);
    file.writeSection("highscores", bigTable());
    file.writeValue("settings", "round", kNewValue);
    const auto newBytes = folder.readBytes("data.pac");
    file.writeValue("settings", "round", kOldValue);
    const auto oldBytes = folder.readBytes("data.pac");

    std::mt19937 random(31102024);
    std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
    for (int round = 0; round < kRounds; ++round) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveInALoop(path);
        ::usleep(static_cast<useconds_t>(wait(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        const auto bytes = folder.readBytes("data.pac");
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "round " << round << ": " << bytes.size() << " bytes, neither the old nor the new file";
    }
}

}  // namespace
