/*
 * Converts between UTF-8 and Windows-1252 and compares code page texts without regard to case.
 * Both directions go through code points and share one table for 0x80 to 0x9F, so each byte
 * converts back to itself. Case folding works on code page bytes, and the comparison and the
 * lookup key use the same fold, so they agree on which texts are equal.
 */
#include "platform/profile/Cp1252.h"

#include "platform/Error.h"
#include "platform/profile/Utf8.h"

#include <array>
#include <optional>

namespace platform {

namespace {

// Bytes 0x80 to 0x9F; the unassigned ones keep their own number.
constexpr std::array<char32_t, 32> kHighRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t byteToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighRange[byte - 0x80];
    return byte;
}

std::optional<char> codePointToByte(char32_t codePoint)
{
    // Outside 0x80 to 0x9F the code point is the byte. Within it only the table decides: U+0160
    // stands at index 10 and gives 0x8A, U+0081 gives 0x81, but U+0080 is in no slot and has no
    // byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kHighRange.size(); ++i) {
        if (kHighRange[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Maps one byte to one byte, so folding never changes a text's length. Bytes without a
// capital-to-small pair here, 0xDF among them, come back unchanged.
unsigned char foldCase(unsigned char byte)
{
    if (byte >= 'A' && byte <= 'Z')
        return byte + 0x20;
    // 0xD7 is left out because adding 0x20 would make the multiplication sign equal to the
    // division sign, 0xF7.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)  // À..Þ but not ×
        return byte + 0x20;
    switch (byte) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    // The small form lies in the upper range, so neither the 0x20 step nor the 0x10 step of the
    // three cases above fits.
    case 0x9F: return 0xFF;  // Ÿ
    default: return byte;
    }
}

}  // namespace

std::string utf8ToCp1252(const std::string& utf8)
{
    const auto codePoints = decodeUtf8(utf8);
    if (!codePoints)
        throw Error("Text is not valid UTF-8");
    std::string bytes;
    bytes.reserve(codePoints->size());
    for (const char32_t codePoint : *codePoints) {
        const auto byte = codePointToByte(codePoint);
        if (!byte)
            throw Error("Text has a character outside Windows-1252");
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string cp1252ToUtf8(const std::string& bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes)
        appendUtf8(utf8, byteToCodePoint(static_cast<unsigned char>(byte)));
    return utf8;
}

std::optional<char> cp1252ByteOf(char32_t codePoint)
{
    return codePointToByte(codePoint);
}

bool representableInCp1252(char32_t codePoint)
{
    return codePointToByte(codePoint).has_value();
}

// True for exactly the texts that utf8ToCp1252() converts without raising Error; an empty text is
// one.
bool representableInCp1252(const std::string& utf8)
{
    const auto codePoints = decodeUtf8(utf8);
    if (!codePoints)
        return false;
    for (const char32_t codePoint : *codePoints) {
        if (!representableInCp1252(codePoint))
            return false;
    }
    return true;
}

bool equalIgnoringCaseCp1252(std::string_view left, std::string_view right)
{
    // A letter is one byte in either case, so texts of different length cannot be equal.
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (foldCase(static_cast<unsigned char>(left[i])) != foldCase(static_cast<unsigned char>(right[i])))
            return false;
    }
    return true;
}

std::string foldCaseCp1252(std::string_view bytes)
{
    std::string folded;
    folded.reserve(bytes.size());
    for (const char byte : bytes)
        folded.push_back(foldCaseCp1252(byte));
    return folded;
}

char foldCaseCp1252(char byte)
{
    return static_cast<char>(foldCase(static_cast<unsigned char>(byte)));
}

}  // namespace platform
