#pragma once
// Finds a sound file by its bare name in a list of folders, the first folder
// that holds it winning.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SoundFinder {
public:
    explicit SoundFinder(std::vector<std::filesystem::path> folders);

    // Where the program's sounds may lie, in the order they are searched: the
    // executable's own folder, its "sounds" subfolder, then the installed data
    // folders. Needs the application object.
    static std::vector<std::filesystem::path> installedFolders();

    // A bare name is a plain file name: not empty, no folder separator and
    // no "..", so a request can never reach outside the searched folders.
    static bool isBareName(const std::string& name);

    // The file named `bareName` in the first folder holding it, or nothing for
    // a name that is not bare or is found nowhere. Within a folder an exact
    // match wins over one that differs only in letter case.
    std::optional<std::filesystem::path> find(const std::string& bareName) const;

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace platform
