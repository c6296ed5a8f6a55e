#pragma once
// The lines of a settings file in memory, as Windows-1252 bytes, with the
// lookups and edits the profile operations need. A line "[name]" opens a
// section; under it "key=value" lines give keys. Sections and keys match
// without regard to case, keys and values are read trimmed of blanks. Lines
// that are neither (comments, blank lines, text before the first section) are
// carried along untouched, so a hand-edited file keeps its notes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class IniDocument {
public:
    using Entry = std::pair<std::string, std::string>;

    // LF and CRLF line ends both read.
    explicit IniDocument(const std::string& bytes);

    // Looks in the first section of that name; the first key of that name wins.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // The section's keys in file order, each once, with their values.
    std::vector<Entry> entries(std::string_view section) const;

    // Removes every section of that name, header to next header; false if none was there.
    bool eraseSection(std::string_view section);

    // Replaces the key's line in place, or adds it after the section's last key,
    // or adds the section at the end of the file.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // Adds the section at the end with these keys, as setValue would one by
    // one, in time linear in their number.
    void appendSection(std::string_view section, const std::vector<Entry>& entries);

    // Every line ends in CRLF.
    std::string toBytes() const;

private:
    struct SectionRange {
        std::size_t header;
        std::size_t end;  // the next header, or the end of the file
    };

    std::optional<SectionRange> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const SectionRange& range, std::string_view key) const;
    std::size_t insertionPoint(const SectionRange& range) const;

    std::vector<std::string> lines_;
};

}  // namespace platform
