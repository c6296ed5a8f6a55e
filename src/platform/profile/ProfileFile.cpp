#include "platform/profile/ProfileFile.h"

#include "platform/Error.h"
#include "platform/profile/Cp1252.h"
#include "platform/profile/FileEncoding.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/ProfileStorage.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace platform {

namespace {

std::string absolutePath(const std::string& path)
{
    std::error_code ignored;
    const auto absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

IniDocument documentOf(FileContent content)
{
    return IniDocument(fileTextAsCp1252(std::move(content.bytes)));
}

IniDocument loadForReading(const std::string& path)
{
    return documentOf(readFileContent(path));
}

// A text with a character the code page lacks cannot be in the file at all.
std::optional<std::string> toFileText(const std::string& utf8)
{
    if (!representableInCp1252(utf8))
        return std::nullopt;
    return utf8ToCp1252(utf8);
}

std::optional<std::string> findValue(const std::string& path, const std::string& section,
                                     const std::string& key)
{
    const auto fileSection = toFileText(section);
    const auto fileKey = toFileText(key);
    if (!fileSection || !fileKey)
        return std::nullopt;
    const auto value = loadForReading(path).value(*fileSection, *fileKey);
    if (!value)
        return std::nullopt;
    return cp1252ToUtf8(*value);
}

// Optional sign, then decimal digits; any size counts, only its zeroness matters.
std::optional<bool> wholeNumberIsNonZero(const std::string& text)
{
    const std::size_t digitsAt = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    const auto digits = std::string_view(text).substr(digitsAt);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.find_first_not_of('0') != std::string_view::npos;
}

bool isSingleLine(const std::string& text)
{
    return text.find_first_of("\r\n") == std::string::npos;
}

// What the file itself needs of a key (in Windows-1252) to give it back: one
// line, no "=", and not taken for a header or a note. Control characters and
// the bytes the code page leaves unassigned are carried as they are, so a
// name read from a hand-edited file can always be written back; keeping them
// out of new names is the name prompt's business.
bool readsBackAsKey(const std::string& fileKey)
{
    if (!isSingleLine(fileKey) || fileKey.find('=') != std::string::npos)
        return false;
    const auto first = fileKey.find_first_not_of(" \t");
    return first == std::string::npos || (fileKey[first] != '[' && fileKey[first] != ';');
}

}  // namespace

ProfileFile::ProfileFile(const std::string& path) : path_(absolutePath(path)) {}

std::string ProfileFile::readValue(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) const
{
    return findValue(path_, section, key).value_or(defaultValue);
}

bool ProfileFile::readFlag(const std::string& section, const std::string& key, bool defaultValue) const
{
    const auto value = findValue(path_, section, key);
    if (!value)
        return defaultValue;
    return wholeNumberIsNonZero(*value).value_or(false);
}

std::vector<std::string> ProfileFile::readSectionValues(const std::string& section, std::size_t most) const
{
    std::vector<std::string> lines;
    const auto fileSection = toFileText(section);
    if (!fileSection || most == 0)
        return lines;
    loadForReading(path_).forEachEntry(*fileSection, [&](std::string_view key, std::string_view value) {
        if (!value.empty())
            lines.push_back(cp1252ToUtf8(std::string(key)) + "=" + cp1252ToUtf8(std::string(value)));
        return lines.size() < most;
    });
    return lines;
}

void ProfileFile::writeValue(const std::string& section, const std::string& key, const std::string& value)
{
    const auto fileSection = sectionForWrite(section);
    const auto [fileKey, fileValue] = entryForWrite({key, value});
    auto document = loadForUpdate();
    document.setValue(fileSection, fileKey, fileValue);
    save(document);
}

void ProfileFile::writeFlag(const std::string& section, const std::string& key, bool value)
{
    writeValue(section, key, value ? "1" : "0");
}

void ProfileFile::eraseSection(const std::string& section)
{
    const auto fileSection = sectionForWrite(section);
    auto document = loadForUpdate();
    if (document.eraseSection(fileSection))
        save(document);
}

void ProfileFile::writeSection(const std::string& section, const std::vector<Entry>& entries)
{
    const auto fileSection = sectionForWrite(section);
    std::vector<Entry> fileEntries;
    for (const auto& entry : entries)
        fileEntries.push_back(entryForWrite(entry));
    auto document = loadForUpdate();
    const bool erased = document.eraseSection(fileSection);
    if (!erased && fileEntries.empty())
        return;
    if (!fileEntries.empty())
        document.appendSection(fileSection, fileEntries);
    save(document);
}

void ProfileFile::removeLeftoverSaves() const
{
    removeLeftoverReplaces(path_, std::chrono::minutes(1));
}

// A file that is there but cannot be read must not be overwritten with what
// little we know: that would throw its content away.
IniDocument ProfileFile::loadForUpdate() const
{
    auto content = readFileContent(path_);
    if (content.state == FileContent::State::Unreadable)
        failWrite();
    return documentOf(std::move(content));
}

void ProfileFile::save(const IniDocument& document) const
{
    if (!replaceFileAtomically(path_, cp1252FileBytes(document.toBytes())))
        failWrite();
}

void ProfileFile::failWrite() const
{
    throw Error(formatError("Unable to write to %s", path_));
}

std::string ProfileFile::sectionForWrite(const std::string& section) const
{
    const auto fileSection = toFileText(section);
    if (!fileSection || !isSingleLine(section) || section.find(']') != std::string::npos)
        failWrite();
    return *fileSection;
}

ProfileFile::Entry ProfileFile::entryForWrite(const Entry& entry) const
{
    const auto fileKey = toFileText(entry.first);
    const auto fileValue = toFileText(entry.second);
    if (!fileKey || !fileValue || !readsBackAsKey(*fileKey) || !isSingleLine(*fileValue))
        failWrite();
    return {*fileKey, *fileValue};
}

}  // namespace platform
