/*
 * Decoding takes one code point at a time: the lead byte gives the length and the top bits, each
 * continuation byte adds six more, and the finished value is checked before it is returned.
 * Encoding picks the shortest length that fits.
 */
#include "platform/profile/Utf8.h"

namespace platform {

namespace {

struct LeadByte {
    int continuationBytes;
    char32_t initialBits;
};

std::optional<LeadByte> readLeadByte(unsigned char byte)
{
    if (byte < 0x80)
        return LeadByte{0, byte};
    if ((byte & 0xE0) == 0xC0)
        return LeadByte{1, char32_t(byte & 0x1F)};
    if ((byte & 0xF0) == 0xE0)
        return LeadByte{2, char32_t(byte & 0x0F)};
    if ((byte & 0xF8) == 0xF0)
        return LeadByte{3, char32_t(byte & 0x07)};
    // A continuation byte where a lead is due (0x80 to 0xBF) ends here, as does 0xF8 and above.
    return std::nullopt;
}

// The smallest code point that needs each length; anything below is overlong.
constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};

bool isValidScalar(char32_t codePoint, int continuationBytes)
{
    // The bytes C0 80 give 0, which is below 0x80, the least for one continuation byte, so they
    // are refused.
    if (codePoint < kSmallestOfLength[continuationBytes])
        return false;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
        return false;
    return codePoint <= 0x10FFFF;
}

}  // namespace

std::optional<char32_t> nextUtf8CodePoint(std::string_view utf8, std::size_t& at)
{
    // The caller must keep `at` below the size, as this read is not checked.
    const auto lead = readLeadByte(static_cast<unsigned char>(utf8[at++]));
    // `at` is already past the lead byte, so a sequence that ends exactly with the text passes.
    if (!lead || at + lead->continuationBytes > utf8.size())
        return std::nullopt;
    char32_t codePoint = lead->initialBits;
    for (int i = 0; i < lead->continuationBytes; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[at++]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (!isValidScalar(codePoint, lead->continuationBytes))
        return std::nullopt;
    return codePoint;
}

std::optional<std::u32string> decodeUtf8(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto codePoint = nextUtf8CodePoint(utf8, at);
        if (!codePoint)
            return std::nullopt;
        out.push_back(*codePoint);
    }
    return out;
}

// Expects a valid code point: neither surrogates nor values past U+10FFFF are filtered out here.
void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace platform
