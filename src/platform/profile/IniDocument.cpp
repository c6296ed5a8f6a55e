#include "platform/profile/IniDocument.h"

#include "platform/profile/Cp1252.h"

#include <unordered_map>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// A header needs no closing bracket: whatever starts with "[" is taken as one,
// so such a line is never mistaken for a key.
std::optional<std::string_view> headerName(std::string_view line)
{
    const auto text = trimBlanks(line);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const auto inside = text.substr(1);
    return trimBlanks(inside.substr(0, inside.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyAndValue(std::string_view line)
{
    const auto text = trimBlanks(line);
    if (text.empty() || text.front() == '[' || text.front() == ';')
        return std::nullopt;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trimBlanks(text.substr(0, equals)), trimBlanks(text.substr(equals + 1))};
}

bool isHeaderOf(std::string_view line, std::string_view section)
{
    const auto name = headerName(line);
    return name && equalIgnoringCaseCp1252(*name, section);
}

std::string keyLine(std::string_view key, std::string_view value)
{
    return std::string(trimBlanks(key)) + "=" + std::string(trimBlanks(value));
}

}  // namespace

IniDocument::IniDocument(const std::string& bytes)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto at = findKey(*range, key);
    if (!at)
        return std::nullopt;
    return std::string(keyAndValue(lines_[*at])->value);
}

std::vector<IniDocument::Entry> IniDocument::entries(std::string_view section) const
{
    std::vector<Entry> result;
    const auto range = findSection(section);
    if (!range)
        return result;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const auto entry = keyAndValue(lines_[i]);
        if (entry && findKey(*range, entry->key) == i)
            result.emplace_back(entry->key, entry->value);
    }
    return result;
}

bool IniDocument::eraseSection(std::string_view section)
{
    bool erased = false;
    while (const auto range = findSection(section)) {
        lines_.erase(lines_.begin() + range->header, lines_.begin() + range->end);
        erased = true;
    }
    return erased;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const auto range = findSection(section);
    if (!range) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(keyLine(key, value));
    } else if (const auto at = findKey(*range, key)) {
        lines_[*at] = keyLine(key, value);
    } else {
        lines_.insert(lines_.begin() + insertionPoint(*range), keyLine(key, value));
    }
}

void IniDocument::appendSection(std::string_view section, const std::vector<Entry>& entries)
{
    lines_.push_back("[" + std::string(section) + "]");
    std::unordered_map<std::string, std::size_t> lineOfKey;
    for (const auto& [key, value] : entries) {
        const auto [known, isNew] = lineOfKey.try_emplace(foldCaseCp1252(trimBlanks(key)), lines_.size());
        if (isNew)
            lines_.push_back(keyLine(key, value));
        else
            lines_[known->second] = keyLine(key, value);
    }
}

std::string IniDocument::toBytes() const
{
    std::string bytes;
    for (const auto& line : lines_)
        bytes += line + "\r\n";
    return bytes;
}

std::optional<IniDocument::SectionRange> IniDocument::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!isHeaderOf(lines_[i], section))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !headerName(lines_[end]))
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const SectionRange& range, std::string_view key) const
{
    const auto wanted = trimBlanks(key);
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto entry = keyAndValue(lines_[i]);
        if (entry && equalIgnoringCaseCp1252(entry->key, wanted))
            return i;
    }
    return std::nullopt;
}

// After the section's last key, so blank lines and notes that close the
// section stay where they are.
std::size_t IniDocument::insertionPoint(const SectionRange& range) const
{
    std::size_t after = range.header + 1;
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (keyAndValue(lines_[i]))
            after = i + 1;
    }
    return after;
}

}  // namespace platform
