// The info dialog: its links hand exactly their shown text to the desktop's
// handler and leave the dialog open; it reads as a dialog of its period with
// blue underlined links, the notice wrapped above the line, and Ok focused.

#include "StartFixture.h"

#include "platform/core/ElementAccess.h"
#include "platform/display/ElementWidget.h"
#include "shooter2/InfoAddresses.h"
#include "shooter2/TForm2.h"
#include "start/TStartForm.h"

#include <QDir>
#include <QWidget>

using platform::ModalInfo;

namespace {

bool isLinkBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 90 && qGreen(pixel) < 90;
}

int inkedPoints(const QImage& display, const QRect& area)
{
    int inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            inked += qGray(display.pixel(x, y)) < 128;
    return inked;
}

bool hasFocus(const platform::PushButton& button)
{
    return platform::ElementAccess::widget(button)->widget().hasFocus();
}

// Opens the dialog from the Info button and runs `inside` while it is open.
void withDialog(ProgramHarness& h, const std::function<void(TForm2&)>& inside)
{
    pressStartButton(h, "Image4", [&](ModalInfo& modal) {
        inside(*h.program().Form2);
        modal.reject();
    });
    EXPECT_EQ(h.pendingAnswers(), 0);
}

QRect displayRectOf(const TForm2& dialog, const char* name)
{
    const platform::Element& element = *dialog.find(name);
    return {clientOrigin(dialog) + QPoint(element.left(), element.top()), QSize(element.width(), element.height())};
}

}  // namespace

TEST(InfoDialog, LinksOpenExactlyTheirShownTextAndLeaveTheDialogOpen)
{
    ProgramHarness h;
    h.start();

    withDialog(h, [&](TForm2& dialog) {
        const auto clickOn = [&](const char* name, Qt::MouseButton button = Qt::LeftButton) {
            const QPoint at = centreOf(dialog, name);
            h.click(at.x(), at.y(), button);
        };
        clickOn("Label16");
        clickOn("Label16");
        clickOn("Label17");
        clickOn("Label16", Qt::RightButton);  // only the primary button clicks
        dialog.findAs<platform::Label>("Label17")->setCaption("hexe@example.org");
        clickOn("Label17");
        EXPECT_TRUE(dialog.isShowing());
    });

    const std::string web = InfoWebAddress;
    const std::string mail = InfoMailAddress;
    EXPECT_EQ(h.surroundings().addressesOpened,
              (std::vector<std::string>{web, web, "mailto:" + mail, "mailto:hexe@example.org"}));
    EXPECT_TRUE(h.unanswered().empty());
}

TEST(InfoDialog, LooksLikeItsDescription)
{
    ProgramHarness h;
    h.start();
    withDialog(h, [&](TForm2& dialog) {
        const auto* ok = dialog.findAs<platform::PushButton>("Button1");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(hasFocus(*ok));
        EXPECT_TRUE(ok->isDefault() && ok->isCancel());

        const QImage display = h.grab();
        if (qEnvironmentVariableIsSet("WH_SHOTS"))
            display.copy(windowRect(dialog)).save(QDir(qEnvironmentVariable("WH_SHOTS")).filePath("info-dialog.png"));
        // The client area in the button face colour, away from every element.
        const QPoint origin = clientOrigin(dialog);
        EXPECT_EQ(display.pixel(origin + QPoint(300, 150)) & 0xffffff, qRgb(212, 208, 200) & 0xffffff);

        // Each link: blue text with a blue underline across its whole width, hand cursor.
        for (const char* link : {"Label16", "Label17"}) {
            SCOPED_TRACE(link);
            EXPECT_EQ(dialog.find(link)->cursor(), platform::Cursor::Hand);
            const QRect area = displayRectOf(dialog, link);
            int underlineRows = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                int blue = 0;
                for (int x = area.left(); x <= area.right(); ++x)
                    blue += isLinkBlue(display.pixel(x, y));
                underlineRows += blue >= area.width() * 9 / 10;
            }
            EXPECT_GE(underlineRows, 1);
        }

        // The notice wraps within its 242 pixels and ends above the line at 96.
        const platform::Element& notice = *dialog.find("Label1");
        EXPECT_EQ(notice.width(), 242);
        EXPECT_GT(notice.height(), 13 * 2);
        EXPECT_LT(notice.top() + notice.height(), 96);

        // The texts left of the links end before the links begin.
        for (const char* text : {"Label3", "Label4"}) {
            SCOPED_TRACE(text);
            const platform::Element& label = *dialog.find(text);
            EXPECT_LE(label.left() + label.width(), dialog.find("Label16")->left());
            EXPECT_GT(inkedPoints(display, displayRectOf(dialog, text)), 0);
        }
        EXPECT_LE(dialog.find("Label4")->height(), 13) << "Email: is broken over two lines";
    });
}

// Button1 is the only element that takes the keyboard: clicks on the links,
// the texts, the line or the dialog's body leave the focus on Ok, so Space
// still presses it.
TEST(InfoDialog, OkKeepsTheKeyboardFocusWhateverElseIsClicked)
{
    ProgramHarness h;
    h.start();
    int okPresses = 0;
    pressStartButton(h, "Image4", [&](ModalInfo& modal) {
        TForm2& dialog = *h.program().Form2;
        auto* ok = dialog.findAs<platform::PushButton>("Button1");
        ASSERT_NE(ok, nullptr);
        const auto close = ok->onClick;
        ok->onClick = [&okPresses, close] {
            ++okPresses;
            close();
        };
        const QPoint body = clientOrigin(dialog) + QPoint(300, 150);
        std::vector<QPoint> clicks{body};
        for (const char* name : {"Label16", "Label17", "Label1", "Label3", "Label4", "Bevel1"})
            clicks.push_back(centreOf(dialog, name));
        for (const QPoint& at : clicks) {
            h.click(at.x(), at.y());
            EXPECT_TRUE(hasFocus(*ok)) << "after a click at " << at.x() << "," << at.y();
            h.clickThroughWindow(at.x(), at.y());
            EXPECT_TRUE(hasFocus(*ok)) << "after a click at " << at.x() << "," << at.y()
                                       << " from the window system";
        }
        h.key(Qt::Key_Space);
        EXPECT_EQ(okPresses, 1) << "Space did not press Ok";
        if (okPresses == 0)
            modal.reject();
    });
    EXPECT_FALSE(h.program().Form2->isShowing());
    EXPECT_TRUE(h.unanswered().empty());
}
