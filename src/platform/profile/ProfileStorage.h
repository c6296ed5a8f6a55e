#pragma once
// Whole-file reads and atomic whole-file replaces for the settings file.

#include <string>

namespace platform {

struct FileContent {
    enum class State { Missing, Read, Unreadable };
    State state;
    std::string bytes;  // empty unless read
};

FileContent readFileContent(const std::string& path);

// Writes a temporary file beside `path`, flushes it to disk and renames it over
// `path`, so a crash leaves the old file or the new one, never a part. A file
// marked read-only (no write bit at all) is refused even for the superuser, as
// such a mark means "leave this alone". Returns false when nothing was replaced.
bool replaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace platform
