// Any bytes at all, as data.pac: reading never fails, and what was read can
// always be saved again. A save of the best hunters that were read succeeds
// and gives a file that reads back the same table, with the rest of the file
// (the info flag) as it was.

#include "platform/Error.h"
#include "platform/profile/ProfileFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Entries = std::vector<platform::ProfileFile::Entry>;

// One folder for the whole run, removed again at its end; TMPDIR can put it
// on a memory file system, as every save is flushed to disk.
class RunFolder {
public:
    RunFolder()
        : folder_(std::filesystem::temp_directory_path() / ("wh-profile-fuzz-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(folder_);
    }
    ~RunFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    std::filesystem::path dataFile() const { return folder_ / "data.pac"; }

private:
    std::filesystem::path folder_;
};

const std::filesystem::path& dataFile()
{
    static const RunFolder folder;
    static const std::filesystem::path path = folder.dataFile();
    return path;
}

void writeBytes(const std::uint8_t* data, std::size_t size)
{
    std::ofstream file(dataFile(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The table as the game screen keeps it: "name=score" lines.
Entries asEntries(const std::vector<std::string>& lines)
{
    Entries entries;
    for (const std::string& line : lines) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            __builtin_trap();  // every line read is a key with its value
        entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeBytes(data, size);
    platform::ProfileFile settings(dataFile().string());
    const std::vector<std::string> table = settings.readSectionValues("highscores");
    const std::string info = settings.readValue("settings", "info", "(none)");
    try {
        settings.writeSection("highscores", asEntries(table));
    } catch (const platform::Error&) {
        __builtin_trap();  // a hunter who was read is lost at the next save
    }
    if (settings.readSectionValues("highscores") != table
        || settings.readValue("settings", "info", "(none)") != info)
        __builtin_trap();
    return 0;
}
