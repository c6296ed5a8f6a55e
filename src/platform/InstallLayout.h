#pragma once
// Where an installed copy keeps what it carries besides the executable. An
// install into a prefix puts the program in <prefix>/bin and its sounds in
// <prefix>/share/wiebolds-halloween; the user's own files go to a folder of
// the same name in the user's data folder. Used by the platform pieces that
// look for the sounds and the settings file, so both follow one rule.

#include <filesystem>
#include <system_error>

namespace platform {

inline constexpr const char* kDataFolderName = "wiebolds-halloween";
// The desktop entry's name, which is also its icon's: the window system and
// the audio server name the program by it, so the desktop finds both.
inline constexpr const char* kDesktopEntryName = "wiebolds-halloween";

// The shared data folder of the prefix the program was installed into, also
// when that prefix is not one of the system's standard ones.
inline std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder)
{
    return (programFolder / ".." / "share" / kDataFolderName).lexically_normal();
}

// A copy installed into a prefix, as opposed to a build folder or a portable
// copy that carries its files beside the executable.
inline bool isInstalledCopy(const std::filesystem::path& programFolder)
{
    std::error_code error;
    return std::filesystem::is_directory(installedDataFolder(programFolder), error);
}

}  // namespace platform
