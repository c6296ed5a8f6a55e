// The name prompt takes only names that data.pac can carry as a key and give
// back: what would split the line, start a section or a comment, or fall
// outside the file's code page is refused as it is typed or pasted.

#include "HuntersFixture.h"

namespace {

struct RefusalCase {
    const char* input;
    bool pasted;  // in one piece, as from the clipboard
    const char* field;
};

const RefusalCase kRefusals[] = {
    {"A=B", false, "AB"},
    {";Hexe", false, "Hexe"},
    {"[Hexe]", false, "Hexe]"},
    {"Ωmega", false, "mega"},
    {"Hexe\nBesen", true, ""},
    {"Hexe=1", true, ""},
    {"Hexe\tBesen", true, ""},
    {"Hexe; [Besen]", false, "Hexe; [Besen]"},
};

}  // namespace

TEST_F(HuntersTest, NamePromptRefusesWhatTheFileCannotCarry)
{
    for (const auto& c : kRefusals) {
        SCOPED_TRACE(c.input);
        setTable({});
        QString field;
        h.answerNext([&](platform::ModalInfo& prompt) {
            if (c.pasted)
                prompt.edit->insert(QString::fromUtf8(c.input));
            else
                typeKeys(QString::fromUtf8(c.input));
            field = prompt.edit->text();
            prompt.accept();
        });
        hunters.gameOver(30);

        EXPECT_EQ(field.toStdString(), c.field);
        const std::string name = field.isEmpty() ? kUnknownHunter : c.field;
        EXPECT_EQ(table(), Lines{name + "=30"});
    }
}
