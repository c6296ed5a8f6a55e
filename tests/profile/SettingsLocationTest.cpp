// Where data.pac lives: beside a portable program, in the user's data folder
// for an installed one, seeded from the copy beside the program.

#include "OrdinaryUser.h"
#include "TestFolder.h"

#include "platform/InstallLayout.h"
#include "platform/profile/ProfileFile.h"
#include "platform/profile/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace platform;

namespace {

TEST(SettingsLocation, aWritableProgramFolderKeepsTheFileBesideTheProgram)
{
    TestFolder folder;
    std::filesystem::create_directory(folder.path("program"));
    const SettingsFolders folders{folder.path("program"), folder.path("user/wiebold")};

    EXPECT_EQ(settingsFilePathIn(folders, "data.pac"), folder.path("program/data.pac"));
    // The user's folder must not even be created as long as it is not needed.
    EXPECT_FALSE(folder.exists("user"));
}

TEST(SettingsLocation, aReadOnlyProgramFolderMovesTheFileToTheUsersFolder)
{
    struct Case {
        const char* rule;
        std::optional<std::string> besideProgram;
        std::optional<std::string> usersCopy;
        std::optional<std::string> expected;  // how the user's file starts afterwards
    };
    // The user's file is seeded only when there is none yet. In the last row there is nothing to
    // copy, so the folder is made but no file in it.
    const Case cases[] = {
        {"the copy beside the program is the starting content", "[settings]\r\ninfo=1\r\n", std::nullopt,
         "[settings]\r\ninfo=1\r\n"},
        {"the user's own copy wins", "[settings]\r\ninfo=1\r\n", "[highscores]\r\nHexe=70\r\n",
         "[highscores]\r\nHexe=70\r\n"},
        {"without a copy beside the program nothing is made", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& [rule, besideProgram, usersCopy, expected] : cases) {
        TestFolder folder;
        std::filesystem::create_directory(folder.path("program"));
        if (besideProgram) {
            folder.writeBytes("program/data.pac", *besideProgram);
            folder.setMode("program/data.pac", 0444);  // as a package installs it
        }
        if (usersCopy) {
            std::filesystem::create_directories(folder.path("home/data"));
            folder.writeBytes("home/data/data.pac", *usersCopy);
            // When the tests run as root these folders belong to root, while the body below runs
            // as nobody; without the open modes it could not save into them.
            folder.setMode("home", 0777);
            folder.setMode("home/data", 0777);
            folder.setMode("home/data/data.pac", 0666);
        }
        // Closed only now, because the copy had to be written into the folder first.
        folder.setMode("program", 0555);
        const SettingsFolders folders{folder.path("program"), folder.path("home/data")};

        runAsOrdinaryUser([&] {
            EXPECT_EQ(settingsFilePathIn(folders, "data.pac"), folder.path("home/data/data.pac")) << rule;
            EXPECT_TRUE(folder.exists("home/data")) << rule;
            if (expected) {
                ProfileFile usersFile(folder.path("home/data/data.pac"));
                // The copy beside the program has mode 0444. If seeding carried that mode over,
                // the user's file would refuse this write, so the seeded file has to be writable
                // in its own right.
                EXPECT_NO_THROW(usersFile.writeValue("highscores", "Geist", "5")) << rule;
            }
        });
        // Checked outside the body, on what is left on the disk after the child process has ended.
        EXPECT_EQ(folder.exists("home/data/data.pac"), expected.has_value()) << rule;
        if (expected) {
            EXPECT_EQ(ProfileFile(folder.path("home/data/data.pac")).readValue("highscores", "Geist", ""), "5");
            // Only the beginning is compared, because Geist=5 has been added since: in the first
            // row a new [highscores] section follows the seeded text, in the second the line
            // follows Hexe=70.
            EXPECT_EQ(folder.readBytes("home/data/data.pac").substr(0, expected->size()), *expected) << rule;
        }
    }
}

// The superuser may write into /usr/bin, yet a package's folder must not
// collect a player's file that the package manager knows nothing of.
TEST(SettingsLocation, anInstalledCopyKeepsTheFileInTheUsersFolderEvenWhereItMayWriteBesideItself)
{
    TestFolder folder;
    std::filesystem::create_directory(folder.path("program"));
    // The third value marks an installed copy. The program folder stays writable here, so this
    // value alone must send the file to the user's folder.
    const SettingsFolders folders{folder.path("program"), folder.path("home/data"), true};

    EXPECT_EQ(settingsFilePathIn(folders, "data.pac"), folder.path("home/data/data.pac"));
    EXPECT_TRUE(folder.exists("home/data"));
    // Not even a file made to try out whether the folder is writable may be left behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("program")));
}

TEST(SettingsLocation, aProgramIsAnInstalledCopyOnlyBesideItsPrefixsSharedDataFolder)
{
    struct Case {
        const char* layout;
        const char* sharedData;  // made as a folder, or as a file when it ends in "!"
        bool installed;
    };
    const Case cases[] = {
        {"a prefix with the program's shared data", "share/wiebolds-halloween", true},
        {"a build folder with no shared data", nullptr, false},
        {"another program's shared data", "share/other-game", false},
        {"a file where the shared data folder belongs", "share/wiebolds-halloween!", false},
    };
    for (const auto& [layout, sharedData, installed] : cases) {
        TestFolder folder;
        std::filesystem::create_directories(folder.path("prefix/bin"));
        if (sharedData) {
            std::string name = sharedData;
            // "share/wiebolds-halloween!" loses its mark and becomes an empty file of that name.
            // The path then exists but is no folder, so a check for existence alone would wrongly
            // call this copy installed.
            if (name.back() == '!') {
                name.pop_back();
                std::filesystem::create_directories(folder.path("prefix/share"));
                folder.writeBytes("prefix/" + name, "");
            } else {
                std::filesystem::create_directories(folder.path("prefix/" + name));
            }
        }
        // The question is asked about the bin folder; the shared data is looked for beside it,
        // under the same prefix.
        EXPECT_EQ(isInstalledCopy(folder.path("prefix/bin")), installed) << layout;
    }
    // The result is worked out from the path, going up from bin to its prefix; a slash at the end
    // makes no difference.
    EXPECT_EQ(installedDataFolder("/usr/bin"), "/usr/share/wiebolds-halloween");
    EXPECT_EQ(installedDataFolder("/opt/wh/bin/"), "/opt/wh/share/wiebolds-halloween");
}

TEST(SettingsLocation, theRunningProgramFindsItsFolderFromAnyCurrentFolder)
{
    // QCoreApplication keeps references to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "profile_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // The link /proc/self/exe names the running binary wherever the current folder is. The test
    // expects the file beside it, so the folder holding the test program has to be writable.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto startFolder = QDir::currentPath();

    TestFolder elsewhere;
    // A path built from the current folder would now point into elsewhere and differ from the
    // expected one.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(elsewhere.path(""))));
    const auto path = settingsFilePath("data.pac");
    // The current folder belongs to the whole process. It is put back before the check and before
    // elsewhere goes away, so later tests start where this one did.
    QDir::setCurrent(startFolder);

    EXPECT_EQ(path, (programFolder / "data.pac").string());
}

TEST(SettingsLocation, theUsersFolderIsNamedLikeTheInstalledDataInTheUsersDataHome)
{
    int argc = 1;
    char name[] = "profile_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    TestFolder dataHome;
    // A variable that is unset differs from one that is empty, and qgetenv gives an empty array
    // for both; the flag tells them apart when the old state is restored.
    const bool dataHomeWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.path("")));

    const auto folders = runningProgramFolders();
    // Restored before the checks, so that the tests after this one see the environment as it was,
    // whatever the outcome here.
    if (dataHomeWasSet)
        qputenv("XDG_DATA_HOME", previousDataHome);
    else
        qunsetenv("XDG_DATA_HOME");

    // Both paths are normalised first, so a doubled slash or the like makes no difference. The
    // program is called profile_tests here, so the folder's name does not come from argv.
    EXPECT_EQ(std::filesystem::path(folders.userDataFolder).lexically_normal(),
              std::filesystem::path(dataHome.path("wiebolds-halloween")).lexically_normal());
    EXPECT_FALSE(folders.installed);  // the tests run from the build folder
}

}  // namespace
