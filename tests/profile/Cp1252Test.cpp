// Windows-1252 is the text of data.pac and of the screen; memory holds UTF-8.

#include "platform/Error.h"
#include "platform/profile/Cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Mapping {
    const char* utf8;
    const char* bytes;
};

// The code page is not Latin-1: 0x80 to 0x9F carry typographic signs.
const Mapping kMappings[] = {
    {"Gespenstertöter", "Gespenstert\xF6ter"},
    {"ÄÖÜäöüß", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
    {"€", "\x80"},
    {"‚ƒ„…†‡ˆ‰Š‹Œ", "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C"},
    {"Ž‘’“”•–—˜™š›œžŸ", "\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
    {"\u00A0¡ÿ", "\xA0\xA1\xFF"},
    {"plain ASCII ~", "plain ASCII ~"},
};

TEST(Cp1252, convertsEachCharacterToItsOneByteAndBack)
{
    for (const auto& [utf8, bytes] : kMappings) {
        EXPECT_EQ(utf8ToCp1252(utf8), bytes) << utf8;
        EXPECT_EQ(cp1252ToUtf8(bytes), utf8) << utf8;
        EXPECT_TRUE(representableInCp1252(std::string(utf8))) << utf8;
    }
}

TEST(Cp1252, everyByteReadsAndWritesBackUnchanged)
{
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte)
        allBytes.push_back(static_cast<char>(byte));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(allBytes)), allBytes);
}

TEST(Cp1252, refusesCharactersTheCodePageLacksAndMalformedUtf8)
{
    const std::string refused[] = {
        "\u0080",            // a C1 control whose byte means "€" here
        "\u009F",            // likewise "Ÿ"
        "Łódź",              // Polish letters
        "日本",
        "🎃",
        "\xC3",              // cut-off sequence
        "\xC0\xAF",          // overlong "/"
        "\xED\xA0\x80",      // a surrogate
        "\xFF",
    };
    for (const auto& text : refused) {
        EXPECT_THROW(utf8ToCp1252(text), Error) << text;
        EXPECT_FALSE(representableInCp1252(text)) << text;
    }
}

TEST(Cp1252, singleCharacterCheckMatchesTheTable)
{
    EXPECT_TRUE(representableInCp1252(U'ß'));
    EXPECT_TRUE(representableInCp1252(U'€'));
    EXPECT_TRUE(representableInCp1252(char32_t(0x81)));  // unassigned byte, passed through
    EXPECT_FALSE(representableInCp1252(char32_t(0x80)));
    EXPECT_FALSE(representableInCp1252(char32_t(0x100)));
    EXPECT_FALSE(representableInCp1252(U'🎃'));
}

TEST(Cp1252, caseBlindComparisonCoversAccentedLetters)
{
    struct Case {
        const char* left;
        const char* right;
        bool equal;
    };
    const Case cases[] = {
        {"highscores", "HighScores", true},
        {"J\xC4GER", "j\xE4ger", true},           // ÄGER / äger
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true},  // ŠŒŽŸ / šœžÿ
        {"\xD7", "\xF7", false},                  // × and ÷ are no letter pair
        {"Wei\xDF", "WEISS", false},
        {"abc", "abcd", false},
        {"a", "b", false},
    };
    for (const auto& [left, right, equal] : cases)
        EXPECT_EQ(equalIgnoringCaseCp1252(left, right), equal) << left << " / " << right;
}

}  // namespace
