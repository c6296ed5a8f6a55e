#pragma once
// Whole-file reads and atomic whole-file replaces for the settings file.

#include <chrono>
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

// Removes the temporary files that replaces of `path` left beside it when
// they were killed just before their rename: regular files of this user
// named like `path` with a dot and six letters or digits, last changed more
// than `olderThan` ago. A younger one may belong to a save that is still
// going on in another copy of the program. Failures are ignored.
void removeLeftoverReplaces(const std::string& path, std::chrono::seconds olderThan);

}  // namespace platform
