#include "platform/profile/IniDocument.h"

#include "platform/profile/Cp1252.h"

#include <cstring>
#include <unordered_map>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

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
    std::string line(trimBlanks(key));
    line += '=';
    line += trimBlanks(value);
    return line;
}

// Already as we keep it: CRLF after every line and no other CR or LF.
bool endsEveryLineInCrLf(const std::string& bytes)
{
    if (bytes.empty())
        return true;
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, kLineEnd) != 0)
        return false;
    for (auto at = bytes.find_first_of(kLineEnd); at != std::string::npos; at = bytes.find_first_of(kLineEnd, at + 2)) {
        if (bytes[at] != '\r' || bytes[at + 1] != '\n')
            return false;
    }
    return true;
}

// LF, CRLF and a lone CR each end a line; CRs right before an LF are all
// part of that line end. A last line without an end gets one.
std::string withCrLfLineEnds(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8 + 2);
    std::size_t lineStart = 0;
    std::size_t at = bytes.find_first_of(kLineEnd);
    while (at != std::string::npos) {
        text.append(bytes, lineStart, at - lineStart);
        std::size_t next = at + 1;
        if (bytes[at] == '\r') {
            const auto afterCrs = bytes.find_first_not_of('\r', at);
            if (afterCrs != std::string::npos && bytes[afterCrs] == '\n') {
                next = afterCrs + 1;
            } else {
                // Each lone CR is a line of its own end: blank lines of an old Mac file.
                next = afterCrs == std::string::npos ? bytes.size() : afterCrs;
                for (std::size_t cr = at + 1; cr < next; ++cr)
                    text += kLineEnd;
            }
        }
        text += kLineEnd;
        lineStart = next;
        at = bytes.find_first_of(kLineEnd, next);
    }
    if (lineStart < bytes.size()) {
        text.append(bytes, lineStart, std::string::npos);
        text += kLineEnd;
    }
    return text;
}

// The keys met so far in a section, compared without regard to case: open
// addressing over views into the text, so a section of many keys costs a
// few words a key and no string of its own.
class KeySet {
public:
    // False when a key equal to this one is there already.
    bool insert(std::string_view key)
    {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        Slot& slot = slots_[find(key)];
        if (slot.used)
            return false;
        slot = {key, true};
        ++count_;
        return true;
    }

private:
    struct Slot {
        std::string_view key;
        bool used = false;
    };

    static std::size_t hash(std::string_view key)
    {
        std::size_t value = 14695981039346656037ull;
        for (const char byte : key)
            value = (value ^ static_cast<unsigned char>(foldCaseCp1252(byte))) * 1099511628211ull;
        return value;
    }

    std::size_t find(std::string_view key) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash(key) & mask;
        while (slots_[at].used && !equalIgnoringCaseCp1252(slots_[at].key, key))
            at = (at + 1) & mask;
        return at;
    }

    void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        for (const Slot& slot : old) {
            if (slot.used)
                slots_[find(slot.key)] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace

IniDocument::IniDocument(std::string bytes)
    : text_(endsEveryLineInCrLf(bytes) ? std::move(bytes) : withCrLfLineEnds(bytes))
{
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto at = findKey(*range, key);
    if (!at)
        return std::nullopt;
    return std::string(keyAndValue(text(*at))->value);
}

void IniDocument::forEachEntry(std::string_view section,
                               const std::function<bool(std::string_view, std::string_view)>& visit) const
{
    const auto range = findSection(section);
    if (!range)
        return;
    KeySet seen;
    for (auto line = nextLine(range->keysBegin); line && line->begin < range->end; line = nextLine(line->end + 2)) {
        const auto entry = keyAndValue(text(*line));
        if (entry && seen.insert(entry->key) && !visit(entry->key, entry->value))
            return;
    }
}

// One pass: the lines that stay are moved up over those that go.
bool IniDocument::eraseSection(std::string_view section)
{
    bool inside = false;
    bool erased = false;
    std::size_t kept = 0;
    for (auto line = nextLine(0); line; line = nextLine(line->end + 2)) {
        if (const auto name = headerName(text(*line))) {
            inside = equalIgnoringCaseCp1252(*name, section);
            erased = erased || inside;
        }
        if (inside)
            continue;
        const std::size_t length = line->end + 2 - line->begin;
        if (kept != line->begin)
            std::memmove(text_.data() + kept, text_.data() + line->begin, length);
        kept += length;
    }
    text_.resize(kept);
    return erased;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const auto range = findSection(section);
    if (!range) {
        text_ += '[';
        text_ += section;
        text_ += "]\r\n" + keyLine(key, value) + "\r\n";
    } else if (const auto at = findKey(*range, key)) {
        text_.replace(at->begin, at->end - at->begin, keyLine(key, value));
    } else {
        text_.insert(insertionPoint(*range), keyLine(key, value) + "\r\n");
    }
}

void IniDocument::appendSection(std::string_view section, const std::vector<Entry>& entries)
{
    // A key that comes again keeps the first one's place and takes its spelling and value.
    std::vector<const Entry*> kept;
    std::unordered_map<std::string, std::size_t> placeOfKey;
    for (const Entry& entry : entries) {
        const auto [known, isNew] = placeOfKey.try_emplace(foldCaseCp1252(trimBlanks(entry.first)), kept.size());
        if (isNew)
            kept.push_back(&entry);
        else
            kept[known->second] = &entry;
    }
    text_ += '[';
    text_ += section;
    text_ += "]\r\n";
    for (const Entry* entry : kept) {
        text_ += keyLine(entry->first, entry->second);
        text_ += kLineEnd;
    }
}

std::optional<IniDocument::Line> IniDocument::nextLine(std::size_t from) const
{
    if (from >= text_.size())
        return std::nullopt;
    return Line{from, text_.find('\r', from)};
}

std::string_view IniDocument::text(const Line& line) const
{
    return std::string_view(text_).substr(line.begin, line.end - line.begin);
}

std::optional<IniDocument::SectionRange> IniDocument::findSection(std::string_view section) const
{
    auto line = nextLine(0);
    while (line && !isHeaderOf(text(*line), section))
        line = nextLine(line->end + 2);
    if (!line)
        return std::nullopt;
    SectionRange range{line->begin, line->end + 2, text_.size()};
    for (line = nextLine(range.keysBegin); line; line = nextLine(line->end + 2)) {
        if (headerName(text(*line))) {
            range.end = line->begin;
            break;
        }
    }
    return range;
}

std::optional<IniDocument::Line> IniDocument::findKey(const SectionRange& range, std::string_view key) const
{
    const auto wanted = trimBlanks(key);
    for (auto line = nextLine(range.keysBegin); line && line->begin < range.end; line = nextLine(line->end + 2)) {
        const auto entry = keyAndValue(text(*line));
        if (entry && equalIgnoringCaseCp1252(entry->key, wanted))
            return line;
    }
    return std::nullopt;
}

// After the section's last key, so blank lines and notes that close the
// section stay where they are.
std::size_t IniDocument::insertionPoint(const SectionRange& range) const
{
    std::size_t after = range.keysBegin;
    for (auto line = nextLine(range.keysBegin); line && line->begin < range.end; line = nextLine(line->end + 2)) {
        if (keyAndValue(text(*line)))
            after = line->end + 2;
    }
    return after;
}

}  // namespace platform
