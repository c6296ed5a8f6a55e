#pragma once
// A settings file in memory, as Windows-1252 text, with the lookups and edits
// the profile operations need. A line "[name]" opens a section; under it
// "key=value" lines give keys. Sections and keys match without regard to
// case, keys and values are read trimmed of blanks. Lines that are neither
// (comments, blank lines, text before the first section) are carried along
// untouched, so a hand-edited file keeps its notes.
//
// The text is kept whole, every line ended by CRLF, and never as a list of
// lines: every lookup and every edit is one pass over it, and the memory it
// takes is the file's own size (twice that for a file of bare LFs).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class IniDocument {
public:
    using Entry = std::pair<std::string, std::string>;

    // Lines may end in LF, CRLF or a lone CR (as old Mac files do); the CRs
    // before an LF all belong to that line end, so a file converted twice
    // (CR CR LF) reads as it was meant.
    explicit IniDocument(std::string bytes);

    // Looks in the first section of that name; the first key of that name wins.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Calls `visit` with each key of the first section of that name, in file
    // order, each once (a key that comes again is skipped), with its value,
    // until `visit` returns false. The views live as long as the document is
    // not changed.
    void forEachEntry(std::string_view section,
                      const std::function<bool(std::string_view key, std::string_view value)>& visit) const;

    // Removes every section of that name, header to next header; false if none was there.
    bool eraseSection(std::string_view section);

    // Replaces the key's line in place, or adds it after the section's last key,
    // or adds the section at the end of the file.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // Adds the section at the end with these keys, as setValue would one by
    // one: a key that comes again takes the place of the earlier one.
    void appendSection(std::string_view section, const std::vector<Entry>& entries);

    // Every line ends in CRLF.
    const std::string& toBytes() const { return text_; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;  // where its CRLF starts
    };
    struct SectionRange {
        std::size_t headerBegin;
        std::size_t keysBegin;  // the line after the header
        std::size_t end;        // the next header, or the end of the text
    };

    std::optional<SectionRange> findSection(std::string_view section) const;
    std::optional<Line> findKey(const SectionRange& range, std::string_view key) const;
    std::size_t insertionPoint(const SectionRange& range) const;
    std::optional<Line> nextLine(std::size_t from) const;
    std::string_view text(const Line& line) const;

    std::string text_;
};

}  // namespace platform
