#pragma once
// Where the settings file lives. A portable copy of the program keeps it
// beside the executable, whatever the current folder is. A copy whose folder
// the user cannot write keeps it in the user's data folder for this program,
// starting from the copy beside the executable if there is one. So does a copy
// installed into a prefix, even for a user who could write there (the
// superuser): a system's program folder is no place for a player's file.

#include <string>

namespace platform {

struct SettingsFolders {
    std::string programFolder;   // the executable's folder
    std::string userDataFolder;  // made when first needed
    bool installed = false;      // the program sits in a prefix beside its shared data
};

// Never fails: when no folder can be written the path still names the user's
// file, and the first write reports it.
std::string settingsFilePathIn(const SettingsFolders& folders, const std::string& fileName);

// The folders of the running program. Needs the application object.
SettingsFolders runningProgramFolders();

std::string settingsFilePath(const std::string& fileName);

}  // namespace platform
