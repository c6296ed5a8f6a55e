// A settings file that cannot be written: every write reports the full path,
// nothing on disk changes, and reads go on giving defaults.

#include "OrdinaryUser.h"
#include "TestFolder.h"

#include "platform/Error.h"
#include "platform/profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

using Operation = std::function<void(ProfileFile&)>;

struct NamedWrite {
    const char* name;
    Operation operation;
};

// Each would change the file below if it could.
const NamedWrite kWrites[] = {
    {"write value", [](ProfileFile& f) { f.writeValue("highscores", "Hexe", "70"); }},
    {"write flag", [](ProfileFile& f) { f.writeFlag("settings", "info", false); }},
    {"erase section", [](ProfileFile& f) { f.eraseSection("highscores"); }},
    {"write section", [](ProfileFile& f) { f.writeSection("highscores", {{"Geist", "5"}}); }},
};

// Holds what the writes above aim at: info=1 would turn to 0, and the highscores section is there
// to be erased or replaced. A write that slips through therefore shows in the bytes.
const std::string kContent = "[settings]\r\ninfo=1\r\n[highscores]\r\nOma=5\r\n";

// The order in which a folder is listed is not fixed, so the names are sorted; two listings are
// then equal exactly when the names are.
std::vector<std::string> folderListing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Expects the whole message, with the path just as it was given to ProfileFile. Each write has its
// own try block, so one that wrongly succeeds is reported by name and the rest still run. An
// exception other than Error leaves this function and fails the test.
void expectEveryWriteFailsWithThePath(const std::string& path)
{
    ProfileFile file(path);
    for (const auto& [name, operation] : kWrites) {
        try {
            operation(file);
            ADD_FAILURE() << name << " did not fail";
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path) << name;
        }
    }
}

TEST(ProfileFileFailure, aReadOnlyFileRefusesEveryWriteAndStaysAsItWas)
{
    TestFolder folder;
    folder.writeBytes("data.pac", kContent);
    // The folder stays writable, so a save by temporary file and rename would get through; the
    // refusal has to come from the file's own mode. The body is not run through runAsOrdinaryUser,
    // so it is expected of the superuser too, whom the mode bits alone do not stop.
    folder.setMode("data.pac", 0444);
    const auto before = folderListing(folder.path(""));

    expectEveryWriteFailsWithThePath(folder.path("data.pac"));

    EXPECT_EQ(folder.readBytes("data.pac"), kContent);
    EXPECT_EQ(folder.mode("data.pac"), 0444u);
    EXPECT_EQ(folderListing(folder.path("")), before) << "a temporary file was left behind";
    // The default is false, so true can come only from the file.
    EXPECT_TRUE(ProfileFile(folder.path("data.pac")).readFlag("settings", "info", false));
}

TEST(ProfileFileFailure, aReadOnlyFolderRefusesEveryWriteAndStaysAsItWas)
{
    TestFolder folder;
    std::filesystem::create_directory(folder.path("program"));
    folder.writeBytes("program/data.pac", kContent);
    // The file itself is writable by everyone, which leaves the folder's mode as the reason for
    // the refusal. The folder is closed last, since an ordinary user could not create the file in
    // it afterwards.
    folder.setMode("program/data.pac", 0666);
    folder.setMode("program", 0555);
    const auto before = folderListing(folder.path("program"));

    // The child works on the same disk, so the parent can check the file and the listing once it
    // has ended.
    runAsOrdinaryUser([&] { expectEveryWriteFailsWithThePath(folder.path("program/data.pac")); });

    EXPECT_EQ(folder.readBytes("program/data.pac"), kContent);
    EXPECT_EQ(folderListing(folder.path("program")), before);
}

TEST(ProfileFileFailure, aMissingFolderReadsAsEmptyAndIsNotCreatedByWrites)
{
    TestFolder folder;
    const auto path = folder.path("missing/data.pac");
    const ProfileFile file(path);
    EXPECT_EQ(file.readValue("settings", "info", "default"), "default");
    EXPECT_TRUE(file.readSectionValues("highscores").empty());

    // Erasing finds nothing to erase, so it has nothing to fail at.
    ProfileFile writer(path);
    // kWrites cannot be used here, because its eraseSection would return without throwing and be
    // counted as a failure.
    EXPECT_THROW(writer.writeValue("highscores", "Hexe", "70"), Error);
    EXPECT_THROW(writer.writeFlag("settings", "info", true), Error);
    EXPECT_FALSE(folder.exists("missing"));
}

TEST(ProfileFileFailure, anUnreadableFileReadsAsMissingAndIsNeverOverwritten)
{
    TestFolder folder;
    // A folder in the file's place cannot be read as a file even by the superuser, whereas taking
    // away the read permission would not stop that user.
    std::filesystem::create_directory(folder.path("data.pac"));
    folder.writeBytes("data.pac/inside", "kept");

    const ProfileFile file(folder.path("data.pac"));
    EXPECT_EQ(file.readValue("settings", "info", "default"), "default");
    EXPECT_TRUE(file.readSectionValues("highscores").empty());
    expectEveryWriteFailsWithThePath(folder.path("data.pac"));
    EXPECT_EQ(folder.readBytes("data.pac/inside"), "kept");
}

// Runs the checks in a child that gets `seconds` to finish: a read that
// waits for ever fails the test instead of holding the suite up.
void expectWithin(unsigned seconds, const std::function<void()>& checks)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The alarm's default action ends the process, so it also works while a call inside the checks
    // is blocked. The child leaves by _exit, so it does not go on to run the remaining tests.
    if (child == 0) {
        ::alarm(seconds);
        checks();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The alarm is looked for first, so that running out of time gets its own message and is not
    // reported as just another signal.
    ASSERT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "still waiting after " << seconds << " s";
    ASSERT_TRUE(WIFEXITED(status)) << "the checks died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks failed";
}

// A FIFO or a device named data.pac is no settings file: it reads as missing
// at once, and every write is refused without touching it. The devices are
// nodes of the test's own, never links to the system's: a writer that
// followed such a link would replace the system's device with a file.
TEST(ProfileFileFailure, aFileThatIsNoRegularFileReadsAsMissingAndRefusesEveryWrite)
{
    struct Case {
        const char* what;
        std::function<bool(const std::string& path)> make;
        std::filesystem::file_type type;
    };
    // Returns a maker for one device number. The inner lambda keeps its own copy of minor, because
    // the argument is gone by the time the maker is called.
    const auto device = [](unsigned minor) {
        return [minor](const std::string& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) == 0; };
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0666) == 0; },
         std::filesystem::file_type::fifo},
        {"an endless device (like /dev/zero)", device(5), std::filesystem::file_type::character},
        {"an empty device (like /dev/null)", device(3), std::filesystem::file_type::character},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const auto path = folder.path("data.pac");
        // Skips just this case. GTEST_SKIP would leave the whole test, and with it the cases that
        // follow.
        if (!c.make(path)) {
            std::printf("[ SKIPPED  ] %s: making it needs the superuser\n", c.what);
            continue;
        }
        const auto before = folderListing(folder.path(""));
        // Opening a FIFO for reading normally waits for a writer, and reading the endless device
        // to its end would not finish; hence the time limit around reads and writes alike.
        expectWithin(10, [&] {
            const ProfileFile file(path);
            EXPECT_EQ(file.readValue("settings", "info", "default"), "default");
            EXPECT_FALSE(file.readFlag("settings", "info", false));
            EXPECT_TRUE(file.readSectionValues("highscores").empty());
            expectEveryWriteFailsWithThePath(path);
        });
        // A save that renamed its temporary file over the node would leave a regular file under
        // the same name, which the listing alone would not show.
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.type);
        EXPECT_EQ(folderListing(folder.path("")), before);
    }
}

TEST(ProfileFileFailure, textsTheFileCannotCarryAreRefusedBeforeTouchingIt)
{
    struct Case {
        std::string section;
        std::string key;
        std::string value;
    };
    // Each row would read back as something else or cannot be stored. "A=B" with 30 would become
    // the line A=B=30, which reads as key A with value B=30; "[neu]" would look like a header and
    // ";Hexe" like a note; a line break would start a line of its own, in one row even a second
    // [settings]. Ł and 日本 have no byte in Windows-1252.
    const Case cases[] = {
        {"highscores", "A=B", "30"},
        {"highscores", "[neu]", "30"},
        {"highscores", ";Hexe", "30"},
        {"highscores", "Zeile\nzwei", "30"},
        {"highscores", "Łukasz", "30"},
        {"highscores", "Hexe", "30\r\n[settings]"},
        {"highscores", "Hexe", "日本"},
        {"high]scores", "Hexe", "30"},
        {"high\nscores", "Hexe", "30"},
    };
    TestFolder folder;
    folder.writeBytes("data.pac", kContent);
    ProfileFile file(folder.path("data.pac"));
    for (const auto& [section, key, value] : cases) {
        EXPECT_THROW(file.writeValue(section, key, value), Error) << section << " " << key << " " << value;
        // The good entry Oma=6 stands before the bad one. A writer that stored entries one by one
        // would already have changed Oma=5 when it met the bad text, and the comparison at the end
        // would show it.
        EXPECT_THROW(file.writeSection(section, {{"Oma", "6"}, {key, value}}), Error) << key;
    }
    EXPECT_EQ(folder.readBytes("data.pac"), kContent);
}

}  // namespace
