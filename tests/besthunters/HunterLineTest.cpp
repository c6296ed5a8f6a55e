// A table line splits at its first "=", and its score counts only when it is
// a plain decimal whole number that fits the hunt's 32-bit points.

#include "platform/Error.h"
#include "shooter/HunterLine.h"

#include <gtest/gtest.h>

#include <optional>

TEST(HunterLine, NameEndsAtTheFirstEqualsSign)
{
    struct Case {
        const char* text;
        const char* name;
        const char* score;
    };
    // Everything after the first "=" belongs to the score, further "=" included, and blanks stay
    // on the name. text() must give back the line unchanged, so parsing loses nothing.
    const Case cases[] = {
        {"Hexe=70", "Hexe", "70"},
        {"=120", "", "120"},
        {"A=B=30", "A", "B=30"},
        {" Hexe =70", " Hexe ", "70"},
    };
    for (const auto& c : cases) {
        const auto line = HunterLine::parse(c.text);
        EXPECT_EQ(line.name(), c.name) << c.text;
        EXPECT_EQ(line.score(), c.score) << c.text;
        EXPECT_EQ(line.text(), c.text);
    }
}

TEST(HunterLine, ScoreIsADecimalWholeNumberOf32Bits)
{
    struct Case {
        const char* score;
        std::optional<int> number;
    };
    // The limits are tried from both sides: 2147483647 fits, 2147483648 does not. One leading sign
    // is allowed, and leading zeros do not make the number octal. The lowest value is written as a
    // subtraction because 2147483648 is no int literal.
    const Case cases[] = {
        {"70", 70},
        {"0", 0},
        {"-10", -10},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"B=30", std::nullopt},
        {"viel", std::nullopt},
    };
    // number() and points() must agree on each score: where the first gives no value, the second
    // throws with the score quoted exactly as it stands, blanks included, or with nothing between
    // the quotes for an empty one.
    for (const auto& c : cases) {
        const HunterLine line("Hexe", c.score);
        EXPECT_EQ(line.number(), c.number) << '"' << c.score << '"';
        if (c.number) {
            EXPECT_EQ(line.points(), *c.number);
            continue;
        }
        try {
            line.points();
            ADD_FAILURE() << "no error for \"" << c.score << '"';
        } catch (const platform::Error& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(c.score) + "' is not a valid integer value");
        }
    }
}
