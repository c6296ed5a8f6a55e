// The table on the real game screen: a hunt with hits enters the hunter at
// its game over, the closing of the screen stores it in data.pac, and the
// next opening shows it in the list under the heading.

#include "platform/Screen.h"
#include "shooter/Hunt.h"
#include "shooter/TForm1.h"
#include "support/ProgramHarness.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <optional>

namespace {

bool drawnAround(const platform::PictureElement& ghost, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!ghost.isDrawnPoint(x + dx, y + dy))
                return false;
        }
    }
    return true;
}

// A display point well inside a drawn part of the ghost, so the view's
// rounding cannot move a press onto a transparent point.
std::optional<QPoint> drawnPointOf(const platform::PictureElement& ghost)
{
    for (int y = 1; y + 1 < ghost.height(); y += 2) {
        for (int x = 1; x + 1 < ghost.width(); x += 2) {
            const QPoint at(ghost.left() + x, ghost.top() + y);
            const bool inside = at.x() > 1 && at.y() > 1 && at.x() < 798 && at.y() < 598;
            if (inside && drawnAround(ghost, x, y))
                return at;
        }
    }
    return std::nullopt;
}

void pressMiddleOf(ProgramHarness& h, const platform::Element& element)
{
    h.click(element.left() + element.width() / 2, element.top() + element.height() / 2);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(GameScreenTable, HuntWithHitsIsStoredAtCloseAndShownAtTheNextOpening)
{
    ProgramHarness h;
    h.start();
    TForm1& form = *h.program().Form1;
    QString message;
    h.answerNext([&](platform::ModalInfo& screen) {
        pressMiddleOf(h, *form.find("Image2"));
        for (int hit = 0; hit < 3; ++hit) {
            h.advance(1000);
            const auto* ghost = form.findAs<platform::PictureElement>("TheImage");
            ASSERT_NE(ghost, nullptr);
            const auto at = drawnPointOf(*ghost);
            ASSERT_TRUE(at) << "the ghost shows no drawn point on the screen";
            h.click(at->x(), at->y());
        }
        ASSERT_EQ(form.hunt().Points, 30);
        h.answerNext([&](platform::ModalInfo& box) {
            message = box.text;
            box.accept();
        });
        h.answerNext([&](platform::ModalInfo& prompt) {
            EXPECT_EQ(prompt.kind, platform::ModalKind::NamePrompt);
            EXPECT_EQ(prompt.edit->text(), "");
            h.type("Hexe");
            prompt.accept();
        });
        h.advance(61000);
        pressMiddleOf(h, *form.find("Image1"));
        if (form.isShowing())
            screen.reject();
    });
    form.showModal();

    EXPECT_EQ(message, "3 Gespenster erlegt! Na dann schöne Halloween!");
    EXPECT_EQ(fileBytes(h.dataPac()), "[settings]\r\ninfo=1\r\n[highscores]\r\nHexe=30\r\n");

    // Lines added by hand while the screen is closed are gone at the next
    // opening: the list shows what data.pac holds.
    auto* list = form.findAs<platform::ListBox>("ListBox1");
    ASSERT_NE(list, nullptr);
    list->addLine("Geist=10");
    h.answerNext([&](platform::ModalInfo& screen) {
        pressMiddleOf(h, *form.find("Image3"));
        EXPECT_TRUE(form.find("Panel1")->visible());
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->line(0), "Hexe=30");
        screen.reject();
    });
    form.showModal();
    EXPECT_TRUE(h.unanswered().empty());
    EXPECT_EQ(h.pendingAnswers(), 0);
}

// A name too long for the list is shortened, not the line: the score stays in
// view, so two hunters whose long names differ only past the cut still show
// their different scores, and both lines begin with the name as it is.
TEST(GameScreenTable, LongNameIsShortenedAndItsScoreStaysInView)
{
    const QByteArray name = "Graf Dracula von Transsilvanien, Schrecken aller Gespenster und Geister";
    HarnessOptions options;
    options.writeInfoFlag = false;
    ProgramHarness h(options);
    {
        QFile file(h.dataPac());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[settings]\r\ninfo=1\r\n[highscores]\r\n" + name + " 1=120\r\n" + name + " 2=990\r\n");
    }
    h.start();
    TForm1& form = *h.program().Form1;
    QImage shown;
    h.answerNext([&](platform::ModalInfo& screen) {
        pressMiddleOf(h, *form.find("Image3"));
        shown = h.grab();
        screen.reject();
    });
    form.showModal();

    const auto* list = form.findAs<platform::ListBox>("ListBox1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    // The list lies at 396 + 0, 103 + 27 on the display, 13 pixels a line.
    const QRect firstLine(396, 130, 229, 13);
    const QImage first = shown.copy(firstLine);
    const QImage second = shown.copy(firstLine.translated(0, 13));
    const QRect nameStart(0, 0, 60, 13);
    EXPECT_EQ(first.copy(nameStart), second.copy(nameStart)) << "the names begin alike";
    int inked = 0;
    for (int y = 0; y < nameStart.height(); ++y)
        for (int x = 0; x < nameStart.width(); ++x)
            inked += qGray(first.pixel(x, y)) > 128;
    EXPECT_GT(inked, 20) << "no name is drawn";
    EXPECT_NE(first, second) << "the scores 120 and 990 look the same: the line was cut, not the name";
    if (qEnvironmentVariableIsSet("WH_SHOTS"))
        shown.copy(QRect(396, 103, 229, 111)).save(QDir(qEnvironmentVariable("WH_SHOTS")).filePath("long-names.png"));
}
