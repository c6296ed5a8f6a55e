/*
 * Turns a requested sound name into a path by trying the folders of folders_ in order and stopping
 * at the first hit. find() first turns away names that are not bare; findIn() then tries the exact
 * spelling and lists the folder only when that fails. File system errors go into error codes that
 * end in "no match", so a folder that does not exist is simply passed over.
 */
#include "platform/sound/SoundFinder.h"

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {
namespace {

const char* const soundsSubfolder = "sounds";

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    // The form with both end iterators makes names of different length unequal instead of reading
    // past the shorter one. The casts matter because tolower is undefined for negative values,
    // which a plain char can hold.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
               == std::tolower(static_cast<unsigned char>(y));
    });
}

bool isFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The sounds were named on a system that ignores letter case, so a copy named
// "creak.wav" still answers to "Creak.wav". The smallest such name is taken,
// so that the choice does not depend on the order of the folder listing.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name)
{
    std::optional<std::filesystem::path> best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto& candidate = it->path();
        // The name is compared first, so the disk is asked only about entries that match; isFile()
        // then drops a subfolder of that name.
        if (sameIgnoringCase(candidate.filename().string(), name) && isFile(candidate)
            && (!best || candidate < *best))
            best = candidate;
    }
    return best;
}

std::optional<std::filesystem::path> findIn(const std::filesystem::path& folder,
                                            const std::string& name)
{
    // Joining drops the folder when the name starts at the root, so the name must have passed
    // isBareName() before it gets here.
    const auto exact = folder / name;
    if (isFile(exact))
        return exact;
    return findIgnoringCase(folder, name);
}

}  // namespace

SoundFinder::SoundFinder(std::vector<std::filesystem::path> folders) : folders_(std::move(folders))
{
}

std::vector<std::filesystem::path> SoundFinder::installedFolders()
{
    const std::filesystem::path executableFolder =
        QCoreApplication::applicationDirPath().toStdString();
    std::vector<std::filesystem::path> folders{
        executableFolder,
        executableFolder / soundsSubfolder,
        installedDataFolder(executableFolder) / soundsSubfolder,
    };
    for (const auto& dataFolder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.push_back(std::filesystem::path(dataFolder.toStdString()) / kDataFolderName / soundsSubfolder);
    return folders;
}

bool SoundFinder::isBareName(const std::string& name)
{
    // The length is given because a view built from the bare literal would end before the NUL.
    const std::string_view forbidden("/\\\0", 3);  // folder separators, and a NUL that would cut the name short
    return !name.empty() && name.find_first_of(forbidden) == std::string::npos
           && name.find("..") == std::string::npos && name != ".";
}

std::optional<std::filesystem::path> SoundFinder::find(const std::string& bareName) const
{
    if (!isBareName(bareName))
        return std::nullopt;
    for (const auto& folder : folders_) {
        if (auto found = findIn(folder, bareName))
            return found;
    }
    return std::nullopt;
}

}  // namespace platform
