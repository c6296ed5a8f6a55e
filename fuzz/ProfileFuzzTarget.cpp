// Any bytes at all, as data.pac: reading never fails, and saving the best
// hunters that were read gives a file that reads back the same table, with
// the rest of the file (the info flag) as it was. A save may be refused with
// platform::Error, but then the file must be left byte for byte as it was.

#include "platform/Error.h"
#include "platform/profile/ProfileFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Entries = std::vector<platform::ProfileFile::Entry>;

// One folder for the whole run; TMPDIR can put it on a memory file system,
// as every save is flushed to disk.
const std::filesystem::path& dataFile()
{
    static const std::filesystem::path path = [] {
        const auto folder = std::filesystem::temp_directory_path()
            / ("wh-profile-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        return folder / "data.pac";
    }();
    return path;
}

void writeBytes(const std::uint8_t* data, std::size_t size)
{
    std::ofstream file(dataFile(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string readBytes()
{
    std::ifstream file(dataFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
    const std::string before = readBytes();
    try {
        settings.writeSection("highscores", asEntries(table));
    } catch (const platform::Error&) {
        if (readBytes() != before)
            __builtin_trap();
        return 0;
    }
    if (settings.readSectionValues("highscores") != table
        || settings.readValue("settings", "info", "(none)") != info)
        __builtin_trap();
    return 0;
}
