// The settings file on real files: lookups without regard to case, the order
// of keys, where writes land, line ends, and one byte a letter on disk.

#include "TestFolder.h"

#include "platform/profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

using namespace platform;

namespace {

// Every test gets a fresh folder. The folder must be declared before the file, because members are
// initialised in that order and the file's path is taken from the folder. Constructing the
// ProfileFile does not create data.pac.
class ProfileFileTest : public ::testing::Test {
protected:
    TestFolder folder;
    ProfileFile file{folder.path("data.pac")};
};

// Marks a case in which data.pac does not exist at all, as distinct from one in which it is empty.
const std::optional<std::string> kNoFile;

// The text as UTF-16 with its byte-order mark.
std::string utf16(std::u16string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Writes one 16-bit unit at a time: ä is 0x00E4 and becomes 00 E4 with the big end first, E4
    // 00 otherwise. A letter beyond 0xFFFF arrives as two units and is written as both. The braces
    // build a string of exactly two characters, so zero bytes are kept.
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST_F(ProfileFileTest, readValueFindsKeysWithoutRegardToCaseAndFallsBackToTheDefault)
{
    struct Case {
        std::optional<std::string> bytes;
        std::string section;
        std::string key;
        std::string expected;
    };
    // The rules behind the rows: the first "=" splits a line, so A=B=30 is key A with value B=30;
    // of two equal keys the first counts; "x=" is present and gives an empty text, not the
    // default; a line without "=" or after ";" is no key; a key above the first header belongs to
    // no section. Ignoring case covers umlauts too, as the byte C4 (Ä) matches the ä asked for.
    const Case cases[] = {
        {"[Settings]\r\nINFO=1\r\n", "settings", "info", "1"},
        {"[highscores]\r\nJ\xC4GER=70\r\n", "HIGHSCORES", "jäger", "70"},
        {"[a]\nx=LF only\n", "a", "x", "LF only"},
        {"[a]\r\nx=CRLF\r\n", "a", "x", "CRLF"},
        {"[a]\r\nx=no line end", "a", "x", "no line end"},
        {" [ a ] \n \t x \t=  blanks inside stay \t\n", "a", "x", "blanks inside stay"},
        {"[a]\nA=B=30\n", "a", "A", "B=30"},
        {"[a]\nx=first\nx=second\n", "a", "x", "first"},
        {"[a]\nx=\n", "a", "x", ""},
        {"[a]\n=120\n", "a", "", "120"},
        {"[a]\nx=1\n", "a", "y", "default"},
        {"[a]\nx=1\n", "b", "x", "default"},
        {"x=1\n[a]\n", "a", "x", "default"},
        {"[a]\n;x=1\nx\n", "a", "x", "default"},
        {"[a]\nx=1\n[b]\n", "b", "x", "default"},
        {kNoFile, "a", "x", "default"},
    };
    for (const auto& [bytes, section, key, expected] : cases) {
        // Each case has its own folder, so the one without a file cannot find the file of the case
        // before it.
        TestFolder caseFolder;
        if (bytes)
            caseFolder.writeBytes("data.pac", *bytes);
        const ProfileFile caseFile(caseFolder.path("data.pac"));
        EXPECT_EQ(caseFile.readValue(section, key, "default"), expected) << bytes.value_or("<no file>");
    }
}

TEST_F(ProfileFileTest, readFlagIsTrueForWholeNumbersOtherThanZero)
{
    struct Case {
        std::optional<std::string> value;  // none: no info key at all
        bool defaultValue;
        bool expected;
    };
    // The default counts only when the key is missing. A value that is there but is no whole
    // number gives false even with the default true: "", "abc", "1x" and "-" all do, and so does
    // "-0", which is zero.
    const Case cases[] = {
        {"1", false, true},   {"2", false, true},   {"-1", false, true},
        {"0", true, false},   {"", true, false},    {"abc", true, false},
        {"-0", true, false},  {"1x", true, false},  {"-", true, false},
        {std::nullopt, false, false}, {std::nullopt, true, true},
    };
    for (const auto& [value, defaultValue, expected] : cases) {
        // Without a value the section is still written, so the missing key is tested and not a
        // missing section.
        folder.writeBytes("data.pac", value ? "[settings]\r\ninfo=" + *value + "\r\n" : "[settings]\r\n");
        EXPECT_EQ(file.readFlag("settings", "info", defaultValue), expected)
            << value.value_or("<missing>") << " default " << defaultValue;
    }
}

TEST_F(ProfileFileTest, readSectionValuesListsKeysInFileOrderOnceEachWithoutEmptyValues)
{
    struct Case {
        std::optional<std::string> bytes;
        std::vector<std::string> expected;
    };
    // In the first row anna has no value and is left out, and zorro=99 is dropped because Zorro
    // came first. In the second the line =120 stays as an entry with an empty name, the note goes,
    // and "Oma  =  5 " comes back as "Oma=5". The byte E4 on disk is returned as ä in UTF-8.
    const Case cases[] = {
        {"[highscores]\r\nZorro=10\r\nanna=\r\nMax=30\r\nzorro=99\r\n[other]\r\nq=1\r\n",
         {"Zorro=10", "Max=30"}},
        {"[settings]\ninfo=1\n[HighScores]\nJ\xE4ger=70\n=120\n; note=1\nOma  =  5 \n",
         {"Jäger=70", "=120", "Oma=5"}},
        {"[settings]\ninfo=1\n", {}},
        {kNoFile, {}},
    };
    for (const auto& [bytes, expected] : cases) {
        TestFolder caseFolder;
        if (bytes)
            caseFolder.writeBytes("data.pac", *bytes);
        EXPECT_EQ(ProfileFile(caseFolder.path("data.pac")).readSectionValues("highscores"), expected)
            << bytes.value_or("<no file>");
    }
}

using Operation = std::function<void(ProfileFile&)>;

// The whole file is compared byte for byte after one operation, so a line that moved, vanished or
// changed its ending shows up as well as a wrong value.
TEST_F(ProfileFileTest, writesLandWhereTheyBelongAndKeepEveryOtherLine)
{
    struct Case {
        const char* rule;
        std::optional<std::string> before;
        Operation operation;
        std::string after;
    };
    // A replaced key takes the spelling of the call, so x=1 becomes X=9 while the header [a] stays
    // as it was. A new key goes above the blank line that ends its section. Erasing runs to the
    // next header and takes notes such as "; b's note" along. Erasing nothing does not rewrite the
    // file, which is why its LF ends survive. In a written section HEXE=80 takes over the place of
    // Hexe=70, ahead of Geist.
    const Case cases[] = {
        {"a missing file is created", kNoFile,
         [](ProfileFile& f) { f.writeFlag("settings", "info", true); },
         "[settings]\r\ninfo=1\r\n"},
        {"an existing key is replaced in place", "[a]\r\nx=1\r\ny=2\r\n",
         [](ProfileFile& f) { f.writeValue("A", "X", "9"); },
         "[a]\r\nX=9\r\ny=2\r\n"},
        {"a new key goes after its section's last key", "[a]\r\nx=1\r\n\r\n[b]\r\nz=3\r\n",
         [](ProfileFile& f) { f.writeValue("a", "y", "2"); },
         "[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\nz=3\r\n"},
        {"a missing section goes at the end", "[a]\r\nx=1\r\n",
         [](ProfileFile& f) { f.writeValue("B", "k", "v"); },
         "[a]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        {"other lines stay, line ends become CRLF", "; note\n[a]\nx=1\n  odd line\nfree=\n",
         [](ProfileFile& f) { f.writeValue("a", "x", "2"); },
         "; note\r\n[a]\r\nx=2\r\n  odd line\r\nfree=\r\n"},
        {"a last line without line end is kept", "[a]\r\nx=1",
         [](ProfileFile& f) { f.writeValue("a", "y", "2"); },
         "[a]\r\nx=1\r\ny=2\r\n"},
        {"a false flag is written as 0", "[settings]\r\ninfo=1\r\n",
         [](ProfileFile& f) { f.writeFlag("settings", "info", false); },
         "[settings]\r\ninfo=0\r\n"},
        {"umlauts take one byte each", kNoFile,
         [](ProfileFile& f) { f.writeValue("highscores", "Unbekannter Gespenstertöter", "30"); },
         "[highscores]\r\nUnbekannter Gespenstert\xF6ter=30\r\n"},
        {"an empty name is an empty key", "[h]\r\n",
         [](ProfileFile& f) { f.writeValue("h", "", "120"); },
         "[h]\r\n=120\r\n"},
        {"erasing removes the header and all of the section", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n; b's note\r\n[c]\r\n",
         [](ProfileFile& f) { f.eraseSection("B"); },
         "[a]\r\nx=1\r\n[c]\r\n"},
        {"erasing removes a section that comes twice", "[b]\r\ny=2\r\n[a]\r\n[B]\r\nz=3\r\n",
         [](ProfileFile& f) { f.eraseSection("b"); },
         "[a]\r\n"},
        {"erasing a missing section leaves the file alone", "[a]\nx=1\n",
         [](ProfileFile& f) { f.eraseSection("b"); },
         "[a]\nx=1\n"},
        {"writing a section replaces it at the end of the file",
         "[highscores]\r\nalt=1\r\n[settings]\r\ninfo=1\r\n",
         [](ProfileFile& f) { f.writeSection("highscores", {{"Hexe", "70"}, {"Geist", "30"}, {"HEXE", "80"}}); },
         "[settings]\r\ninfo=1\r\n[highscores]\r\nHEXE=80\r\nGeist=30\r\n"},
        {"writing an empty section removes it", "[settings]\r\ninfo=1\r\n[highscores]\r\nalt=1\r\n",
         [](ProfileFile& f) { f.writeSection("highscores", {}); },
         "[settings]\r\ninfo=1\r\n"},
    };
    for (const auto& [rule, before, operation, after] : cases) {
        TestFolder caseFolder;
        if (before)
            caseFolder.writeBytes("data.pac", *before);
        ProfileFile caseFile(caseFolder.path("data.pac"));
        operation(caseFile);
        EXPECT_EQ(caseFolder.readBytes("data.pac"), after) << rule;
    }
}

TEST_F(ProfileFileTest, erasingAMissingSectionCreatesNoFile)
{
    file.eraseSection("highscores");
    // Writing an empty section amounts to erasing it, so this must not create the file either.
    file.writeSection("highscores", {});
    EXPECT_FALSE(folder.exists("data.pac"));
}

TEST_F(ProfileFileTest, writingASectionEqualsErasingItAndWritingEachKey)
{
    const std::string start = "[highscores]\r\nOma=5\r\n[settings]\r\ninfo=1\r\n";
    // Zorro and zorro are the same key, so the last entry overwrites the first where it stands.
    // Both ways should give [settings] first and then a [highscores] holding zorro=20 and
    // Jäger=70, without Oma.
    const std::vector<ProfileFile::Entry> table = {{"Zorro", "10"}, {"Jäger", "70"}, {"zorro", "20"}};

    folder.writeBytes("data.pac", start);
    file.eraseSection("highscores");
    for (const auto& [key, value] : table)
        file.writeValue("highscores", key, value);
    const auto stepByStep = folder.readBytes("data.pac");

    // The second way must start from the same bytes as the first, not from its result.
    folder.writeBytes("data.pac", start);
    file.writeSection("highscores", table);
    EXPECT_EQ(folder.readBytes("data.pac"), stepByStep);
}

TEST_F(ProfileFileTest, eachCallSeesTheFileAsItIsNow)
{
    file.writeValue("a", "x", "1");
    // Changes the file behind the back of the same ProfileFile object; one that kept the text from
    // its own write would still answer 1.
    folder.writeBytes("data.pac", "[a]\r\nx=changed by hand\r\n");
    EXPECT_EQ(file.readValue("a", "x", ""), "changed by hand");
}

TEST_F(ProfileFileTest, awkwardNamesComeBackUnchangedButForBlanksAtTheirEnds)
{
    struct Case {
        std::string name;
        std::string readBack;
    };
    // 255 letters, of which Ä and ß take two bytes each in UTF-8: 257 bytes in memory but 255 on
    // disk.
    const std::string longName = "Ä" + std::string(253, 'x') + "ß";
    // "[" and ";" have a meaning only at the start of a line, so "Mr. [X]; sonst" may be stored
    // although "[neu]" and ";Hexe" are refused. The euro sign, the low quotes and the dots exist
    // in Windows-1252 but not in Latin-1. The blanks around " Hexe " are lost, so it has to be
    // looked up as "Hexe".
    const Case cases[] = {
        {"Jäger", "Jäger"},
        {"Weiß", "Weiß"},
        {"ÄÖÜäöüß", "ÄÖÜäöüß"},
        {"\"Der Graf\"", "\"Der Graf\""},
        {"'s Gespenst", "'s Gespenst"},
        {"Graf  von  Zahl", "Graf  von  Zahl"},
        {"€uro‚„…", "€uro‚„…"},
        {"Mr. [X]; sonst", "Mr. [X]; sonst"},
        {" Hexe ", "Hexe"},
        {longName, longName},
    };
    for (const auto& [name, readBack] : cases) {
        TestFolder caseFolder;
        ProfileFile caseFile(caseFolder.path("data.pac"));
        caseFile.writeValue("highscores", name, "70");
        EXPECT_EQ(caseFile.readValue("highscores", readBack, ""), "70") << name;
        EXPECT_EQ(caseFile.readSectionValues("highscores"), std::vector<std::string>{readBack + "=70"}) << name;
    }
    file.writeValue("highscores", longName, "70");
    // The 5 are "=70" and the line end CR LF. With 14 bytes for the header line that makes 274;
    // UTF-8 on disk would make 276.
    EXPECT_EQ(folder.readBytes("data.pac").size(), std::string("[highscores]\r\n").size() + 255 + 5);
}

// Files as editors and other systems leave them: old Mac line ends, a file
// converted twice, UTF-8 and UTF-16 with a byte-order mark.
TEST_F(ProfileFileTest, filesFromOtherEditorsAndSystemsReadAsTheyWereMeant)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string info;                 // the value of settings/info
        std::vector<std::string> hunters;  // the highscores section
    };
    // Two CRs in a row are a line end and a blank line, but CR CR LF is a single line end. A
    // letter without a place in Windows-1252 reads as "?", be it Ł, U+2601 or U+1F600, whose two
    // UTF-16 units give one "?" together. Reading is thus more lenient than writing, which refuses
    // such letters. After a UTF-8 mark, bytes that are not valid UTF-8 are read as Windows-1252,
    // so E4 is still ä.
    const Case cases[] = {
        {"lines ended by CR alone", "[settings]\rinfo=1\r\r[highscores]\rHexe=70\rZora=20", "1",
         {"Hexe=70", "Zora=20"}},
        {"a file converted twice, CR CR LF", "[settings]\r\r\ninfo=1\r\r\n[highscores]\r\r\nHexe=70\r\r\n", "1",
         {"Hexe=70"}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[settings]\r\ninfo=1\r\n[highscores]\r\nJ\xC3\xA4ger=70\r\n"
         "\xC5\x81ukasz=5\r\n", "1", {"Jäger=70", "?ukasz=5"}},
        {"UTF-8 mark before bytes that are no UTF-8", "\xEF\xBB\xBF[settings]\ninfo=1\n[highscores]\nJ\xE4ger=70\n",
         "1", {"Jäger=70"}},
        {"UTF-16, little end first", utf16(u"[settings]\r\ninfo=1\r\n[highscores]\r\nJäger=70\r\n\u2601=1\r\n", false),
         "1", {"Jäger=70", "?=1"}},
        {"UTF-16, big end first", utf16(u"[settings]\ninfo=1\n[highscores]\n\U0001F600=5\n\xE4=3", true), "1",
         {"?=5", "ä=3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeBytes("data.pac", c.bytes);
        EXPECT_EQ(file.readValue("settings", "info", "missing"), c.info);
        // The default is false, so a true shows that the flag was found in this form of the file
        // too.
        EXPECT_TRUE(file.readFlag("settings", "info", false));
        EXPECT_EQ(file.readSectionValues("highscores"), c.hunters);
    }
}

TEST_F(ProfileFileTest, theNextSaveWritesTheProgramsOwnFormAgain)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after;  // after writing Geist=30 into highscores
    };
    // One write turns the whole file into Windows-1252 with CR LF, not just the line it adds. In
    // the first row CR CR becomes CR LF CR LF, so the blank line stays, and Hexe=70 gets the line
    // end it lacked. In the third the two bytes C3 A4 shrink to E4.
    const Case cases[] = {
        {"lines ended by CR alone keep their blank lines", "[settings]\rinfo=1\r\r[highscores]\rHexe=70",
         "[settings]\r\ninfo=1\r\n\r\n[highscores]\r\nHexe=70\r\nGeist=30\r\n"},
        {"CR CR LF gains no blank lines", "[settings]\r\r\ninfo=1\r\r\n[highscores]\r\r\nHexe=70\r\r\n",
         "[settings]\r\ninfo=1\r\n[highscores]\r\nHexe=70\r\nGeist=30\r\n"},
        {"UTF-8 loses its mark", "\xEF\xBB\xBF[highscores]\r\nJ\xC3\xA4ger=70\r\n",
         "[highscores]\r\nJ\xE4ger=70\r\nGeist=30\r\n"},
        {"UTF-16 becomes Windows-1252", utf16(u"[highscores]\n\xE4=1", false),
         "[highscores]\r\n\xE4=1\r\nGeist=30\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeBytes("data.pac", c.before);
        file.writeValue("highscores", "Geist", "30");
        EXPECT_EQ(folder.readBytes("data.pac"), c.after);
    }
}

// Text whose first letters are the bytes of a byte-order mark must not read
// as one after the save, or every hunter would be gone at the next start.
TEST_F(ProfileFileTest, aSavedFileNeverBeginsLikeAByteOrderMark)
{
    // In Windows-1252 each of these letters is one byte: the first text would be saved as EF BB
    // BF, the UTF-8 mark, the others as FF FE and FE FF, the two UTF-16 marks. As UTF-16 with a
    // mark of their own they are ordinary letters, which is how they get into the file here.
    const std::u16string_view markLetters[] = {u"\u00EF\u00BB\u00BF", u"\u00FF\u00FE", u"\u00FE\u00FF"};
    for (const std::u16string_view letters : markLetters) {
        // Copying unit by unit into a std::string gives one byte a letter, which works because
        // none of these letters is above 0xFF.
        SCOPED_TRACE(std::string(letters.begin(), letters.end()));
        const std::u16string text = std::u16string(letters) + u" a note\n[highscores]\nHexe=70\n";
        for (const bool bigEndian : {false, true}) {
            folder.writeBytes("data.pac", utf16(text, bigEndian));
            file.writeValue("highscores", "Geist", "30");
            // Reads the file that was just saved; if its start were taken for a mark, the entries
            // would be decoded wrongly and not be found.
            EXPECT_EQ(file.readSectionValues("highscores"), (std::vector<std::string>{"Hexe=70", "Geist=30"}));
            file.writeValue("highscores", "Zora", "20");  // one empty line, not one a save
            // The save puts an empty line in front, so the file begins with 0D 0A instead of the
            // letters. On the second save it already begins that way, and no further line is
            // added.
            EXPECT_EQ(folder.readBytes("data.pac"), "\r\n" + std::string(letters.begin(), letters.end())
                                                        + " a note\r\n[highscores]\r\nHexe=70\r\nGeist=30\r\nZora=20\r\n");
        }
    }
}

TEST_F(ProfileFileTest, aRewriteKeepsTheFilesPermissions)
{
    folder.writeBytes("data.pac", "[settings]\r\ninfo=1\r\n");
    // A save replaces the file with a newly made one, which does not take over the old mode by
    // itself. 0640 is a mode a new file would not usually get, so finding it afterwards shows that
    // it was carried over.
    folder.setMode("data.pac", 0640);
    file.writeValue("highscores", "Hexe", "70");
    EXPECT_EQ(folder.mode("data.pac"), 0640u);
}

}  // namespace
