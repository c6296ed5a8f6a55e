// On the real X server, the boxes and the prompt write every text in the
// program's face, the Liberation Sans of fonts-liberation2, as the screens'
// texts do, even where the font configuration gives that family's name to
// another font (the test runs under such a configuration).

#include "platform/core/Convert.h"
#include "platform/windows/WindowFrame.h"
#include "support/ProgramHarness.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using platform::ModalInfo;
using platform::ModalKind;

const QString kFontFolder = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

// True when `font` is drawn from the glyphs of the file `name`.
bool drawsFrom(const QFont& font, const QString& name)
{
    const QRawFont used = QRawFont::fromFont(font);
    const QRawFont file(kFontFolder + name, used.pixelSize());
    return used.isValid() && file.isValid() && used.fontTable("glyf") == file.fontTable("glyf");
}

struct TextWidgets {
    int seen = 0;
    std::vector<std::string> inAnotherFace;
};

TextWidgets textWidgetsOf(const QWidget& window)
{
    TextWidgets widgets;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const bool showsText = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
            || qobject_cast<const QLineEdit*>(widget);
        if (!showsText || !widget->isVisible())
            continue;
        ++widgets.seen;
        if (!drawsFrom(widget->font(), QStringLiteral("LiberationSans-Regular.ttf")))
            widgets.inAnotherFace.push_back(widget->metaObject()->className() + (" in " + widget->font().family())
                                                                                     .toStdString());
    }
    return widgets;
}

// Kept for looking at when the run names a folder for it: what the X server shows.
void saveScreenshot(const char* name)
{
    const QString folder = qEnvironmentVariable("WH_SCREENSHOT_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // Time for the window to be mapped and its paint to reach the server.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + name + ".png");
}

struct BoxCase {
    const char* name;
    ModalKind kind;
    int textWidgets;  // the texts and buttons, the field and its hint line
    void (*open)(platform::Platform&);
};

const BoxCase kBoxes[] = {
    {"MessageBox", ModalKind::MessageBox, 2,
     [](platform::Platform& p) { p.messageBox("Ihr Name wurde in die Liste der besten Jäger eingetragen"); }},
    {"ErrorBox", ModalKind::ErrorBox, 3,
     [](platform::Platform& p) { p.errorBox("Die Datei data.pac kann nicht geschrieben werden"); }},
    {"NamePrompt", ModalKind::NamePrompt, 5,
     [](platform::Platform& p) { (void)p.namePrompt("Wiebold's Halloween", "Wie heißt du?", "Jäger"); }},
};

void PrintTo(const BoxCase& box, std::ostream* out)
{
    *out << box.name;
}

class DialogFace : public testing::TestWithParam<BoxCase> {};

TEST_P(DialogFace, EveryTextOfTheBoxIsInTheProgramsFace)
{
    ProgramHarness h;
    h.platform().setApplicationTitle("Wiebold's Halloween");
    h.platform().setDisplayMode(800, 600, 60);
    TextWidgets widgets;
    h.answerNext([&](ModalInfo& box) {
        EXPECT_EQ(box.kind, GetParam().kind);
        h.advance(100);
        widgets = textWidgetsOf(*box.window);
        saveScreenshot(GetParam().name);
        box.accept();
    });
    GetParam().open(h.platform());

    EXPECT_EQ(widgets.seen, GetParam().textWidgets);
    EXPECT_EQ(widgets.inAnotherFace, std::vector<std::string>{});
    EXPECT_TRUE(h.unanswered().empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, DialogFace, testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogFace, TheScreensFamiliesAreDrawnFromTheProgramsFiles)
{
    ProgramHarness h;
    struct Case {
        platform::Font font;
        const char* file;
    };
    const Case cases[] = {
        {{.family = "MS Sans Serif", .height = -11}, "LiberationSans-Regular.ttf"},
        {{.family = "Arial", .height = 25}, "LiberationSans-Regular.ttf"},
        {{.family = "MS Sans Serif", .height = -17, .bold = true}, "LiberationSans-Bold.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.family + (c.font.bold ? " bold" : ""));
        EXPECT_TRUE(drawsFrom(platform::toQFont(c.font), QString::fromLatin1(c.file)));
    }
}

}  // namespace
