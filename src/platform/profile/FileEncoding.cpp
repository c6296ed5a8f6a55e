/*
 * Recognises a byte-order mark at the start of a file and converts what follows to Windows-1252; a
 * file without one passes through unchanged. The UTF-8 and UTF-16 readers both turn bytes into
 * code points and hand these to appendAsCp1252(), which puts "?" for what the code page lacks. For
 * writing, the same three marks are looked for, so that saved text is not mistaken for a marked
 * file.
 */
#include "platform/profile/FileEncoding.h"

#include "platform/profile/Cp1252.h"
#include "platform/profile/Utf8.h"

#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

void appendAsCp1252(std::string& text, char32_t codePoint)
{
    text.push_back(cp1252ByteOf(codePoint).value_or('?'));
}

bool startsWith(const std::string& bytes, std::string_view mark)
{
    // compare() stops at the end of shorter text, so a file of fewer bytes than the mark simply
    // does not match.
    return bytes.compare(0, mark.size(), mark) == 0;
}

// Malformed UTF-8 after the mark: the editor's mark was wrong, and the bytes
// are taken as the code page's.
std::string fromUtf8(const std::string& bytes)
{
    const std::string_view utf8 = std::string_view(bytes).substr(kUtf8Mark.size());
    std::string text;
    text.reserve(utf8.size());
    // The loop has no step of its own: nextUtf8CodePoint() has to move `at` forward.
    for (std::size_t at = 0; at < utf8.size();) {
        const auto codePoint = nextUtf8CodePoint(utf8, at);
        // Drops what was converted so far and returns all bytes after the mark, so the result
        // never mixes two readings.
        if (!codePoint)
            return std::string(utf8);
        appendAsCp1252(text, *codePoint);
    }
    return text;
}

// A lone half of a surrogate pair is no character: "?". An odd last byte is
// dropped.
std::string fromUtf16(const std::string& bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    // Starts behind the two-byte mark; unitAt() reads two bytes, so both must lie inside the text.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const char16_t unit = unitAt(at);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && at + 3 < bytes.size()) {
            const char16_t low = unitAt(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600. Such a character is
                // beyond the code page, so the pair becomes a single "?" instead of two.
                appendAsCp1252(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low half; the loop's own step skips the high one.
                at += 2;
                continue;
            }
        }
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        appendAsCp1252(text, surrogate ? U'?' : char32_t(unit));
    }
    return text;
}

}  // namespace

std::string fileTextAsCp1252(std::string bytes)
{
    if (startsWith(bytes, kUtf8Mark))
        return fromUtf8(bytes);
    if (startsWith(bytes, kUtf16LittleMark))
        return fromUtf16(bytes, false);
    if (startsWith(bytes, kUtf16BigMark))
        return fromUtf16(bytes, true);
    return bytes;
}

std::string cp1252FileBytes(std::string text)
{
    // With the line end in front the file begins with CR, which starts none of the marks.
    if (startsWith(text, kUtf8Mark) || startsWith(text, kUtf16LittleMark) || startsWith(text, kUtf16BigMark))
        text.insert(0, "\r\n");
    return text;
}

}  // namespace platform
