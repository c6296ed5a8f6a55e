// Elements are found by name without regard to case; a rename to a name that
// another element carries is refused.

#include "FrameFixture.h"

TEST_F(FrameTest, FindIgnoresCaseAndAnswersNoneForUnknownNames)
{
    auto& main = makeScreen("Main", true);
    auto& ghost = addPicture(main, "hase1", 900, 100);
    EXPECT_EQ(main.find("HASE1"), &ghost);
    EXPECT_EQ(main.find("hase2"), nullptr);

    ghost.rename("TheImage");
    EXPECT_EQ(main.find("theimage"), &ghost);
    EXPECT_EQ(main.find("hase1"), nullptr);
}

TEST_F(FrameTest, RenameToANameAnotherElementCarriesIsRefused)
{
    auto& main = makeScreen("Main", true);
    addPicture(main, "hase1", 900, 100);
    auto& other = addPicture(main, "hase2", 900, 300);
    try {
        other.rename("HASE1");
        FAIL() << "rename was not refused";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "A component named HASE1 already exists");
    }
    EXPECT_EQ(other.name(), "hase2");
    other.rename("Hase2");  // its own name in another case is fine
    EXPECT_EQ(other.name(), "Hase2");
}
