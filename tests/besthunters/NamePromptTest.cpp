// The name prompt takes only names that data.pac can carry as a key and give
// back: what would split the line, start a section or a comment, or fall
// outside the file's code page is refused as it is typed or pasted.

#include "HuntersFixture.h"

#include "platform/windows/WindowFrame.h"

#include <QDir>
#include <QImage>
#include <QPushButton>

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

namespace {

QPushButton* promptButton(const platform::ModalInfo& prompt, const QString& text)
{
    for (auto* button : prompt.window->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QRect onDisplay(ProgramHarness& h, const QWidget& widget)
{
    return {widget.mapTo(h.impl().display(), QPoint(0, 0)), widget.size()};
}

// Dark points (text) on the dialog face inside `area`.
int inkIn(const QImage& display, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(display.pixel(x, y)) < 100;
    return ink;
}

}  // namespace

// OK is the default button: it is drawn with the default button's dark
// outline, which Cancel lacks, and Enter in the field presses it.
TEST_F(HuntersTest, NamePromptShowsOkAsTheDefaultButtonAndEnterPressesIt)
{
    setTable({});
    h.answerNext([&](platform::ModalInfo& prompt) {
        QPushButton* ok = promptButton(prompt, QStringLiteral("OK"));
        QPushButton* cancel = promptButton(prompt, QStringLiteral("Cancel"));
        ASSERT_TRUE(ok && cancel);
        EXPECT_TRUE(ok->isDefault());
        const QImage display = h.grab();
        const QRect okArea = onDisplay(h, *ok);
        const QRect cancelArea = onDisplay(h, *cancel);
        EXPECT_LT(qGray(display.pixel(okArea.topLeft())), 60) << "OK lacks the default outline";
        EXPECT_GT(qGray(display.pixel(cancelArea.topLeft())), 60) << "Cancel looks like the default";
        typeKeys(QStringLiteral("Hexe"));
        h.key(Qt::Key_Return);
    });
    hunters.gameOver(30);

    EXPECT_EQ(table(), Lines{"Hexe=30"});
}

// A refused character is not refused in silence: a short hint appears under
// the field, and goes once an accepted character follows.
TEST_F(HuntersTest, NamePromptAnswersARefusedCharacterWithAHintUnderTheField)
{
    setTable({});
    h.answerNext([&](platform::ModalInfo& prompt) {
        QPushButton* ok = promptButton(prompt, QStringLiteral("OK"));
        ASSERT_NE(ok, nullptr);
        const QRect field = onDisplay(h, *prompt.edit);
        const QRect underField(field.left(), field.bottom() + 1, field.width(),
                               onDisplay(h, *ok).top() - field.bottom() - 1);
        ASSERT_GT(underField.height(), 0);

        typeKeys(QStringLiteral("Hexe"));
        EXPECT_EQ(inkIn(h.grab(), underField), 0) << "a hint before anything was refused";
        typeKeys(QStringLiteral("="));
        EXPECT_EQ(prompt.edit->text(), QStringLiteral("Hexe"));
        EXPECT_GT(inkIn(h.grab(), underField), 10) << "\"=\" was refused in silence";
        if (qEnvironmentVariableIsSet("WH_SHOTS"))
            h.grab().copy(onDisplay(h, *prompt.window)).save(QDir(qEnvironmentVariable("WH_SHOTS")).filePath("name-prompt-refused.png"));
        typeKeys(QStringLiteral("n"));
        EXPECT_EQ(inkIn(h.grab(), underField), 0) << "the hint stayed after an accepted character";
        prompt.accept();
    });
    hunters.gameOver(30);

    EXPECT_EQ(table(), Lines{"Hexen=30"});
}
