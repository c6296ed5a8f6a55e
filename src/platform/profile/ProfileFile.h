#pragma once
// The settings file (data.pac): an INI text file in Windows-1252 with the
// behaviour of the classic profile functions. Nothing is cached or held open:
// each call reads the file from disk, and each write replaces it atomically
// before it returns, so there is nothing to release. Texts are UTF-8 here.
//
// Reads never fail: a missing or unreadable file, section or key reads as
// absent. Every write that cannot be done throws platform::Error with
// "Unable to write to <path>" and leaves the file as it was.

#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class IniDocument;

class ProfileFile {
public:
    using Entry = std::pair<std::string, std::string>;

    // Keeps the path, made absolute against the current folder; touches nothing.
    explicit ProfileFile(const std::string& path);

    const std::string& path() const { return path_; }

    std::string readValue(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const;

    // A whole number other than 0 is true; 0, empty and no number are false;
    // the default only when the key is missing.
    bool readFlag(const std::string& section, const std::string& key, bool defaultValue) const;

    // "key=value" for each key of the section in file order, a key that comes
    // again only once, keys with an empty value left out; the first `most`
    // of them, the rest of the section not even looked at.
    std::vector<std::string> readSectionValues(const std::string& section,
                                               std::size_t most = std::numeric_limits<std::size_t>::max()) const;

    // Replaces the key in place, or adds it at the end of its section, or adds
    // the section at the end of the file, or creates the file. Keys and values
    // must be single lines of Windows-1252, and a key must hold no "=" and not
    // start like a header or a note, or the write fails.
    void writeValue(const std::string& section, const std::string& key, const std::string& value);

    // Writes "1" or "0".
    void writeFlag(const std::string& section, const std::string& key, bool value);

    // Removes the section's header and keys. Erasing a section that is not
    // there writes nothing, so it cannot fail.
    void eraseSection(const std::string& section);

    // The section erased and then each entry written, as one replace of the
    // file: a table saved this way is found whole or not at all.
    void writeSection(const std::string& section, const std::vector<Entry>& entries);

    // A save killed in the instant before its rename leaves its complete new
    // file beside this one under a temporary name. Run at start-up, this
    // removes such files once they are older than a minute; a younger one
    // may be a save of another copy of the program that is still running.
    void removeLeftoverSaves() const;

private:
    IniDocument loadForUpdate() const;
    void save(const IniDocument& document) const;
    [[noreturn]] void failWrite() const;
    std::string sectionForWrite(const std::string& section) const;
    Entry entryForWrite(const Entry& entry) const;

    std::string path_;
};

}  // namespace platform
