// Sound files are found by bare name only, in the order of the searched
// folders: the executable's own folder comes before the installed data.

#include "platform/sound/SoundFinder.h"

#include "TempFolder.h"
#include "WaveBytes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::SoundFinder;
using soundtest::TempFolder;
using soundtest::writeFile;

// Three empty folders under a fresh temporary one, searched in their order.
struct ThreeFolders {
    // The folders are named 0, 1 and 2, so a folder's index in the vector is also its name on
    // disk.
    ThreeFolders()
    {
        for (int i = 0; i < 3; ++i) {
            folders.push_back(root.path() / std::to_string(i));
            std::filesystem::create_directories(folders.back());
        }
    }
    SoundFinder finder() const { return SoundFinder(folders); }

    // Declared before the paths that point into it; its destructor removes the three folders and
    // whatever a test wrote there.
    TempFolder root;
    std::vector<std::filesystem::path> folders;
};

// Each case writes the same name into some of the folders and expects the lowest-numbered holder.
// The case {2, 0} fills folder 2 before folder 0 and still expects 0, so the order of writing must
// not matter.
TEST(SoundFinder, TheFirstFolderHoldingTheFileWins)
{
    struct Case {
        std::vector<int> holders;  // the folders that hold "shot.wav"
        int expected;              // -1: found nowhere
    };
    const Case cases[] = {{{0, 1, 2}, 0}, {{1, 2}, 1}, {{2}, 2}, {{2, 0}, 0}, {{}, -1}};
    for (const auto& [holders, expected] : cases) {
        // Made anew for each case, as files left by an earlier case would change which folder
        // wins.
        const ThreeFolders setup;
        for (const int holder : holders)
            writeFile(setup.folders[holder] / "shot.wav", "x");
        const auto found = setup.finder().find("shot.wav");
        if (expected < 0)
            EXPECT_FALSE(found.has_value()) << "nothing holds the file";
        else
            EXPECT_EQ(found, setup.folders[expected] / "shot.wav") << "expected folder " << expected;
    }
}

// The sound really exists under several of these paths, so those refusals must come from the name
// itself and not from a failed lookup.
TEST(SoundFinder, NamesThatAreNotBareAreRefusedEvenWhenTheyLeadToAFile)
{
    const ThreeFolders setup;
    std::filesystem::create_directories(setup.folders[0] / "sub");
    writeFile(setup.folders[0] / "sub" / "shot.wav", "x");
    writeFile(setup.folders[0] / "shot.wav", "x");
    writeFile(setup.folders[0] / "..shot.wav", "x");
    // From folder 0, "../0/shot.wav" leads back to the very file written above. The last name is
    // given its length, 8 + 1 + 4 = 13, to keep the bytes after the null; a C file call would stop
    // there and open shot.wav.
    const std::string refused[] = {
        "",
        ".",
        "..",
        "sub/shot.wav",
        "sub\\shot.wav",
        "../0/shot.wav",
        "sub/../shot.wav",
        "..shot.wav",
        (setup.folders[0] / "shot.wav").string(),
        std::string("shot.wav\0.txt", 13),
    };
    for (const auto& name : refused)
        EXPECT_FALSE(setup.finder().find(name).has_value()) << "name: " << name;
}

// The rule has two levels: folder order decides first, and an exact spelling only wins among files
// of one folder. The cases need a file system that tells letter case apart, or the three spellings
// in one folder would be a single file.
TEST(SoundFinder, LetterCaseIsIgnoredButAnExactNameWinsInItsFolder)
{
    struct Case {
        std::vector<std::pair<int, std::string>> files;
        std::pair<int, std::string> expected;
    };
    // In the third case the exact "Creak.wav" lies in folder 1, yet "creak.wav" in folder 0 is
    // expected.
    const Case cases[] = {
        {{{1, "creak.WAV"}}, {1, "creak.WAV"}},
        {{{0, "CREAK.wav"}, {0, "Creak.wav"}, {0, "creak.wav"}}, {0, "Creak.wav"}},
        {{{0, "creak.wav"}, {1, "Creak.wav"}}, {0, "creak.wav"}},
    };
    for (const auto& [files, expected] : cases) {
        const ThreeFolders setup;
        for (const auto& [folder, name] : files)
            writeFile(setup.folders[folder] / name, "x");
        EXPECT_EQ(setup.finder().find("Creak.wav"), setup.folders[expected.first] / expected.second);
    }
}

// A directory that bears the name must be passed over without ending the search, so the file in
// the next folder is found.
TEST(SoundFinder, AFolderOfTheSoundsNameIsNoSound)
{
    const ThreeFolders setup;
    std::filesystem::create_directories(setup.folders[0] / "shot.wav");
    writeFile(setup.folders[1] / "shot.wav", "x");
    EXPECT_EQ(setup.finder().find("shot.wav"), setup.folders[1] / "shot.wav");
}

// The installed search path, with a sound beside the test executable and one
// in a data folder given through XDG_DATA_HOME: the one beside the executable
// is taken while it exists, the installed one once it is gone.
TEST(SoundFinder, InstalledSearchLooksBesideTheExecutableBeforeTheDataFolder)
{
    const TempFolder dataHome;
    // Kept apart from the value because qgetenv returns an empty array both for an unset variable
    // and for one set to nothing.
    const bool dataHomeWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.path().string()));
    // The process id keeps test processes running at once from sharing a file beside the
    // executable, a folder that is not temporary.
    const std::string name = "wh-finder-test-" + std::to_string(getpid()) + ".wav";
    const auto installed = dataHome.path() / "wiebolds-halloween" / "sounds" / name;
    const auto beside =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / name;
    std::filesystem::create_directories(installed.parent_path());
    writeFile(installed, "x");
    writeFile(beside, "x");

    // The folder list is asked for while the variable points at the temporary folder.
    const SoundFinder finder(SoundFinder::installedFolders());
    const auto first = finder.find(name);
    // The same finder is asked again after the removal, so it must notice that the file has gone.
    std::filesystem::remove(beside);
    const auto second = finder.find(name);
    // The environment is put back before the results are judged, and an unset variable becomes
    // unset again, not empty.
    if (dataHomeWasSet)
        qputenv("XDG_DATA_HOME", previousDataHome);
    else
        qunsetenv("XDG_DATA_HOME");

    EXPECT_EQ(first, beside);
    EXPECT_EQ(second, installed);
}

}  // namespace
