// The name prompt refuses names that the settings file could not give back.

#include "platform/profile/StorableKeyText.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(StorableKeyText, acceptsNamesTheFileGivesBack)
{
    // Brackets and semicolons pass here because they come after other text; the refused list has
    // them as the first character after any spaces.
    const std::string accepted[] = {
        "Hexe", " Hexe ", "Weiß", "Jäger", "\"Der Graf\"", "'s Gespenst", "Graf  von  Zahl",
        "€uro", "Mr. [X]", "a;b", "", "   ", std::string(255, 'x'),
    };
    for (const auto& name : accepted)
        EXPECT_TRUE(isStorableKeyText(name)) << '"' << name << '"';
}

TEST(StorableKeyText, refusesNamesTheFileWouldSplitHideOrMangle)
{
    // The explicit length 5 keeps the NUL in the string, which would otherwise end before it. The
    // last entry is the lead byte of a two-byte UTF-8 sequence without its second byte.
    const std::string refused[] = {
        "A=B", "=", "[Hexe", "  [Hexe", ";Hexe", " ;Hexe", "Zeile\neins", "Zeile\r", "Tab\tulator",
        std::string("Null\0", 5), "\x7F", "\u0085", "Łukasz", "🎃", "\xC3",
    };
    for (const auto& name : refused)
        EXPECT_FALSE(isStorableKeyText(name)) << '"' << name << '"';
}

}  // namespace
