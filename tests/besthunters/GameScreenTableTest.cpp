// The table on the real game screen: a hunt with hits enters the hunter at
// its game over, the closing of the screen stores it in data.pac, and the
// next opening shows it in the list under the heading.

#include "platform/Screen.h"
#include "shooter/Hunt.h"
#include "shooter/TForm1.h"
#include "support/ProgramHarness.h"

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
