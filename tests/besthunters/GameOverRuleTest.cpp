// The rule at the end of every hunt: below three lines any hunt with points
// enters; from three lines on a hunt enters only when it beats a score among
// the first three, and then the lowest of those three gives way.

#include "HuntersFixture.h"

#include "platform/Error.h"

#include <optional>

namespace {

// One hunt's end: the table before it, its points, what the player does at the prompt, and the
// table after it. promptField goes to answerPrompt together with the answer, so it plays no part
// in a case without one.
struct EntryCase {
    const char* rule;
    Lines before;
    int points;
    std::optional<PromptAnswer> answer;  // none: no prompt may open
    std::string promptField;
    Lines after;
};

const std::string kNoField;

// The expected lines stand in order of name, not of score: Xaver=150 comes after Carla=300, and
// the empty name of "=220" comes first. In the case with Dora, the first three scores are 300, 100
// and 200; 150 beats 100, so Berta's line goes, while Dora's lower 50 in the fourth line is left
// alone.
const EntryCase kEntryCases[] = {
    {"first hunt names its hunter", {}, 70, typeAndOk("Hexe"), kNoField, {"Hexe=70"}},
    {"cancel gives the stand-in name", {}, 70, cancel(), kNoField, {kUnknownHunter + "=70"}},
    {"blanks only give the stand-in name", {}, 70, typeAndOk("   "), kNoField, {kUnknownHunter + "=70"}},
    {"empty OK gives the stand-in name", {}, 70, typeAndOk(""), kNoField, {kUnknownHunter + "=70"}},
    {"blanks at the ends stay", {}, 70, typeAndOk(" Hexe "), kNoField, {" Hexe =70"}},
    {"short table takes any points", {"Vampir=5000", "Zombie=9000"}, 10, typeAndOk("Hexe"), kNoField,
     {"Hexe=10", "Vampir=5000", "Zombie=9000"}},
    {"short table ignores what it does not compare", {"Anna=abc"}, 30, typeAndOk("Hexe"), kNoField,
     {"Anna=abc", "Hexe=30"}},
    {"no points never enter an empty table", {}, 0, std::nullopt, kNoField, {}},
    {"no points never enter a short table", {"Anna=100", "Berta=200"}, 0, std::nullopt, kNoField,
     {"Anna=100", "Berta=200"}},
    {"an equal score does not enter", {"Anna=200", "Berta=300", "Carla=250"}, 200, std::nullopt, kNoField,
     {"Anna=200", "Berta=300", "Carla=250"}},
    {"lines below the first three do not count", {"Anna=300", "Berta=400", "Carla=500", "Dora=10"}, 200,
     std::nullopt, kNoField, {"Anna=300", "Berta=400", "Carla=500", "Dora=10"}},
    {"the lowest of the first three gives way, not the first line",
     {"Anna=300", "Berta=100", "Carla=200", "Dora=50"}, 150, typeAndOk("Emil"), kUnknownHunter,
     {"Anna=300", "Carla=200", "Dora=50", "Emil=150"}},
    {"the topmost of equal lowest scores gives way", {"Anna=100", "Berta=100", "Carla=300"}, 150,
     typeAndOk("Xaver"), kUnknownHunter, {"Berta=100", "Carla=300", "Xaver=150"}},
    {"typing replaces the stand-in name", {"Anna=200", "Berta=300", "Carla=250"}, 220, typeAndOk("Hexe"),
     kUnknownHunter, {"Berta=300", "Carla=250", "Hexe=220"}},
    {"a cleared field gives the empty name", {"Anna=200", "Berta=300", "Carla=250"}, 220, clearAndOk(),
     kUnknownHunter, {"=220", "Berta=300", "Carla=250"}},
    {"cancel keeps the stand-in name", {"Anna=200", "Berta=300", "Carla=250"}, 220, cancel(), kUnknownHunter,
     {"Berta=300", "Carla=250", kUnknownHunter + "=220"}},
    {"no points beat a score below zero", {"Anna=-10", "Berta=5", "Carla=7"}, 0, typeAndOk("Hexe"),
     kUnknownHunter, {"Berta=5", "Carla=7", "Hexe=0"}},
};

}  // namespace

TEST_F(HuntersTest, GameOverEntersTheHuntByTheRule)
{
    for (const auto& c : kEntryCases) {
        SCOPED_TRACE(c.rule);
        setTable(c.before);
        // All cases share one harness, so the count is taken anew for each; a prompt left
        // unanswered in one case is then not blamed on the next.
        const auto unansweredBefore = h.unanswered().size();
        // The answer has to be queued before gameOver, which opens the prompt while it runs.
        if (c.answer)
            answerPrompt(*c.answer, c.promptField);
        hunters.gameOver(c.points);
        EXPECT_EQ(table(), c.after);
        // The two checks cover opposite mistakes: an answer still pending means that an expected
        // prompt never came, a grown unanswered count means that one came unexpectedly.
        EXPECT_EQ(h.pendingAnswers(), 0) << "the prompt did not open";
        EXPECT_EQ(h.unanswered().size(), unansweredBefore) << "a prompt opened";
    }
}

TEST_F(HuntersTest, ScoreThatIsNoNumberStopsTheRuleBeforeItChangesAnything)
{
    struct Case {
        Lines table;
        int points;
        std::string error;
    };
    // Each table has three lines, so the scores are compared at all; a shorter one accepts
    // "Anna=abc" without complaint. In "A=B=30" the name ends at the first equals sign, which
    // leaves 'B=30' as the score. In the third case 150 already beats Anna's 100, yet the bad
    // third score must still stop the rule. 99999999999 is all digits but exceeds a 32-bit
    // integer, and it is reported even for a hunt with 0 points.
    const Case cases[] = {
        {{"Anna=viel", "Berta=100", "Carla=200"}, 500, "'viel' is not a valid integer value"},
        {{"A=B=30", "Berta=100", "Carla=200"}, 500, "'B=30' is not a valid integer value"},
        {{"Anna=100", "Berta=200", "Carla=1.5"}, 150, "'1.5' is not a valid integer value"},
        {{"Anna=100", "Berta=200", "Carla=99999999999"}, 0, "'99999999999' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        setTable(c.table);
        try {
            hunters.gameOver(c.points);
            // ADD_FAILURE does not leave the test, so the table is still compared when no error
            // came.
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.what(), c.error);
        }
        EXPECT_EQ(table(), c.table);
    }
    EXPECT_TRUE(h.unanswered().empty()) << "a prompt opened";
}

TEST_F(HuntersTest, HandEditedScoreIsReportedInTheErrorBoxWithItsText)
{
    writeDataPac("[highscores]\r\nAnna=viel\r\nBerta=100\r\nCarla=200\r\n");
    hunters.load(settings);
    QString reported;
    // Queued ahead of the call, since the box opens inside runGuarded; accept closes it again.
    h.answerNext([&](platform::ModalInfo& box) {
        EXPECT_EQ(box.kind, platform::ModalKind::ErrorBox);
        reported = box.text;
        box.accept();
    });
    h.impl().runGuarded([&] { hunters.gameOver(300); });

    // The box ends the message with a full stop that the error's own text, as tested above, does
    // not have.
    EXPECT_EQ(reported, "'viel' is not a valid integer value.");
    // 300 beats both 100 and 200, yet neither line gives way once Anna's score cannot be read.
    EXPECT_EQ(table(), (Lines{"Anna=viel", "Berta=100", "Carla=200"}));
    EXPECT_TRUE(h.unanswered().empty());
}
