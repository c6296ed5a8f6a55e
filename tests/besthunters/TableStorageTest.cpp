// The table lives in the list between the game screen's opening and closing;
// data.pac keeps it in between: one key per hunter in the highscores section,
// loaded at every opening and written whole at every closing.

#include "HuntersFixture.h"

#include "platform/profile/StorableKeyText.h"

#include <QString>

TEST_F(HuntersTest, LoadFillsTheSortedTableFromTheSection)
{
    struct Case {
        const char* what;
        QByteArray file;  // nothing: no data.pac at all
        Lines table;
    };
    // Section and key names match whatever their case, and bare "\n" line ends are read too. Of a
    // repeated key the first line wins with both its spelling and its value, so "Hexe=70" hides
    // "HEXE=90". \xC4 is the code page's byte for "Ä", which comes back as UTF-8.
    const Case cases[] = {
        {"no file", {}, {}},
        {"no section", "[settings]\r\ninfo=1\r\n", {}},
        {"sorted by name", "[highscores]\r\nZombie=5\r\nAnna=7\r\nhexe=3\r\n", {"Anna=7", "hexe=3", "Zombie=5"}},
        {"umlauts sort with their base letters", "[HighScores]\nZora=1\n\xC4rger=2\nAdam=3\n",
         {"Adam=3", "Ärger=2", "Zora=1"}},
        {"a repeated key gives one line", "[highscores]\r\nHexe=70\r\nHEXE=90\r\n", {"Hexe=70"}},
        {"an empty value gives no line", "[highscores]\r\nHexe=\r\nVampir=5\r\n", {"Vampir=5"}},
        {"the empty name", "[highscores]\r\n=120\r\n", {"=120"}},
        {"a score with an equals sign", "[highscores]\r\nA=B=30\r\n", {"A=B=30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before left, so that an empty `file` really means no data.pac.
        QFile::remove(h.dataPac());
        if (!c.file.isEmpty())
            writeDataPac(c.file);
        // A line that is in none of the files: it must be gone after load, which replaces the
        // table and does not add to it.
        setTable({"Alt=1"});
        hunters.load(settings);
        EXPECT_EQ(table(), c.table);
    }
}

TEST_F(HuntersTest, LoadTakesTheFirst128KeysOfTheFile)
{
    QByteArray file = "[highscores]\r\n";
    // Writes 130 keys from 129 down to 0, so the first 128 in the file are 129 to 2, and 1 and 0
    // are left out. Three digits with leading zeros make the order of names the order of numbers,
    // which puts 002 on the first line of the sorted list.
    for (int number = 129; number >= 0; --number)
        file += QStringLiteral("J\u00e4ger%1=%2\r\n").arg(number, 3, 10, QChar('0')).arg(number).toLatin1();
    writeDataPac(file);
    hunters.load(settings);

    ASSERT_EQ(list.count(), BestHunters::kMostLines);
    EXPECT_EQ(list.line(0), "Jäger002=2");
    EXPECT_EQ(list.line(127), "Jäger129=129");

    // The save writes only what the list holds, so the two keys that were not loaded leave the
    // file, and the order there becomes that of the list.
    hunters.save(settings);
    const auto stored = settings.readSectionValues("highscores");
    ASSERT_EQ(stored.size(), 128u);
    EXPECT_EQ(stored.front(), "Jäger002=2");
}

TEST_F(HuntersTest, SaveWritesTheSectionAnewAtTheEndOfTheFile)
{
    struct Case {
        const char* what;
        QByteArray before;
        Lines table;
        QByteArray after;
    };
    // The lines are stored in the order of the sorted list: "Neu" is added before "Anna" but
    // written after it. The other section keeps its bytes, whichever side of the old table it
    // stood on.
    const Case cases[] = {
        {"first save", "[settings]\r\ninfo=1\r\n", {kUnknownHunter + "=30"},
         "[settings]\r\ninfo=1\r\n[highscores]\r\nUnbekannter Gespenstert\xF6ter=30\r\n"},
        {"old section replaced and moved to the end", "[highscores]\r\nAlt=5\r\n[settings]\r\ninfo=1\r\n",
         {"Neu=7", "Anna=9"}, "[settings]\r\ninfo=1\r\n[highscores]\r\nAnna=9\r\nNeu=7\r\n"},
        {"empty table removes the section", "[settings]\r\ninfo=1\r\n[highscores]\r\nAlt=5\r\n", {},
         "[settings]\r\ninfo=1\r\n"},
        {"the empty name", "", {"=120"}, "[highscores]\r\n=120\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDataPac(c.before);
        setTable(c.table);
        hunters.save(settings);
        EXPECT_EQ(dataPacBytes(), c.after);
    }
}

TEST_F(HuntersTest, LinesOfOneHunterAreStoredOnceWithTheHighestScore)
{
    struct Case {
        Lines table;
        Lines stored;  // as read back, in file order
    };
    // Lines count as one hunter when their names differ only in case or in blanks at the ends. The
    // first line gives the spelling and the place, the highest score the value: "VAMPIR=20" and
    // "vampir=70" become "VAMPIR=70". A score that is no number, such as "#1", loses to one that
    // is.
    const Case cases[] = {
        {{"Vampir=30", "Vampir=50"}, {"Vampir=50"}},
        {{"Vampir=50", "Vampir=30"}, {"Vampir=50"}},
        {{"VAMPIR=20", "vampir=70"}, {"VAMPIR=70"}},
        {{"\xC4rger=5", "\xE4rger=9"}, {"\xC4rger=9"}},
        {{" Hexe =10", "Hexe=40"}, {"Hexe=40"}},
        {{"Vampir=#1", "vampir=50"}, {"Vampir=50"}},
        {{"Anna=1", "Vampir=30", "vampir=50", "Zora=2"}, {"Anna=1", "Vampir=50", "Zora=2"}},
    };
    // Taken by value because the lines are rewritten in place: the literals hold single Latin-1
    // bytes, while the table works in UTF-8.
    for (auto c : cases) {
        for (auto* lines : {&c.table, &c.stored}) {
            for (auto& line : *lines)
                line = QString::fromLatin1(line).toStdString();
        }
        setTable(c.table);
        hunters.save(settings);
        EXPECT_EQ(settings.readSectionValues("highscores"), c.stored) << c.table.front();
    }
}

TEST_F(HuntersTest, AwkwardNamesComeBackFromTheFileAsTyped)
{
    // The text is 23 characters long, so 12 copies give 276, cut to 255. The cut falls after "Gr"
    // and not on a blank, which the file would not give back.
    const QString longName = QStringLiteral("Gro\u00dfer Gespenstert\u00f6ter ").repeated(12).left(255);
    struct Case {
        QString typed;
        QString stored;
    };
    // A null `stored` means that the name returns as typed. Only the last case differs: the table
    // keeps its outer blanks, but they are lost on the way through the file.
    const Case cases[] = {
        {QStringLiteral("J\u00fcrgen \u00d6zdemir-Stra\u00dfer"), {}},
        {QStringLiteral("\u00df"), {}},
        {QStringLiteral("\"Der Graf\" O'Neill"), {}},
        {QStringLiteral("Van  Helsing   der \u00c4ltere"), {}},
        {QStringLiteral("\u20acuro-J\u00e4ger \u00e6\u0153\u0160"), {}},
        {QStringLiteral("x[1]; #2 50% C:\\Gruft"), {}},
        {longName, {}},
        {QStringLiteral("  Hexe  "), QStringLiteral("Hexe")},
    };
    for (const auto& c : cases) {
        const std::string typed = c.typed.toStdString();
        SCOPED_TRACE(typed);
        // A name that fails this check would be changed by the prompt while it is typed, and the
        // comparison below would then say nothing about the file.
        ASSERT_TRUE(platform::isStorableKeyText(typed));
        setTable({});
        answerPrompt(typeAndOk(typed), "");
        hunters.gameOver(30);
        ASSERT_EQ(table(), Lines{typed + "=30"});

        hunters.save(settings);
        // Emptied so that the line found below can only come from the file.
        setTable({});
        hunters.load(settings);
        const QString expected = c.stored.isNull() ? c.typed : c.stored;
        EXPECT_EQ(table(), Lines{expected.toStdString() + "=30"});
    }
    EXPECT_EQ(longName.size(), 255);
}

// The name prompt keeps control characters, DEL and the bytes the code page
// leaves unassigned out of new names, but a file edited by hand may hold
// them: such a name is written back with exactly the bytes it was read with,
// and the save goes through.
TEST_F(HuntersTest, HandEditedNamesThePromptWouldRefuseAreWrittenBackByteForByte)
{
    std::vector<char> bytes;
    for (int byte = 0x00; byte < 0x20; ++byte) {
        // These two end a line in the file, so they cannot be part of a name.
        if (byte != '\r' && byte != '\n')
            bytes.push_back(static_cast<char>(byte));
    }
    for (const int byte : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
        bytes.push_back(static_cast<char>(byte));

    for (const char byte : bytes) {
        // The mask keeps a negative char from printing with leading ff digits.
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << (static_cast<int>(byte) & 0xFF));
        // The byte stands inside the name, away from the ends, where blanks are dropped.
        // QByteArray keeps its own length, so the zero byte does not cut the name short.
        const QByteArray name = QByteArray("Hex") + byte + "e";
        // Already laid out as a save writes it, with the table last, its names in order and "\r\n"
        // line ends, so the whole file can be compared byte for byte.
        const QByteArray file = "[settings]\r\ninfo=1\r\n[highscores]\r\n" + name + "=30\r\nZora=20\r\n";
        writeDataPac(file);
        hunters.load(settings);
        const Lines loaded = table();
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_FALSE(platform::isStorableKeyText(HunterLine::parse(loaded[0]).name()));

        EXPECT_NO_THROW(hunters.save(settings));
        EXPECT_EQ(dataPacBytes(), file);
        setTable({});
        hunters.load(settings);
        EXPECT_EQ(table(), loaded);
    }
}
