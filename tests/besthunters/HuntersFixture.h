#pragma once
// A screen of the test's own with one sorted list, the table on it, and
// data.pac in the harness's fresh folder; name prompts answered as a player
// would, by typing into the field or pressing a button.

#include "platform/Screen.h"
#include "platform/core/PlatformImpl.h"
#include "platform/display/HostWindow.h"
#include "platform/profile/ProfileFile.h"
#include "shooter/BestHunters.h"
#include "support/ProgramHarness.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline const std::string kUnknownHunter = "Unbekannter Gespenstertöter";

struct PromptAnswer {
    enum class Action { TypeAndOk, ClearAndOk, Cancel };
    Action action;
    std::string typed;  // UTF-8, for TypeAndOk
};

inline PromptAnswer typeAndOk(std::string text) { return {PromptAnswer::Action::TypeAndOk, std::move(text)}; }
inline PromptAnswer clearAndOk() { return {PromptAnswer::Action::ClearAndOk, {}}; }
inline PromptAnswer cancel() { return {PromptAnswer::Action::Cancel, {}}; }

class HuntersTest : public testing::Test {
protected:
    HuntersTest() : screen(h.platform(), screenOptions()), list(screen.addListBox(listSpec()))
    {
        h.platform().setApplicationTitle("Wiebold's Halloween");
        h.platform().setDisplayMode(800, 600, 60);
        screen.setBounds(0, 0, 800, 600);
        h.platform().setMainWindow(screen);
        h.platform().showMainWindow();
    }

    void setTable(const Lines& lines)
    {
        list.clear();
        for (const auto& line : lines)
            list.addLine(line);
    }

    Lines table() const
    {
        Lines lines;
        for (int at = 0; at < list.count(); ++at)
            lines.push_back(list.line(at));
        return lines;
    }

    // data.pac as raw bytes: Windows-1252, line ends as given.
    void writeDataPac(const QByteArray& bytes)
    {
        QFile file(h.dataPac());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray dataPacBytes() const
    {
        QFile file(h.dataPac());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Checks the next window is the name prompt with this field, then answers it.
    void answerPrompt(const PromptAnswer& answer, const std::string& expectedField)
    {
        h.answerNext([this, answer, expectedField](platform::ModalInfo& prompt) {
            EXPECT_EQ(prompt.kind, platform::ModalKind::NamePrompt);
            EXPECT_EQ(prompt.caption, "Neuer Rekord!");
            EXPECT_EQ(prompt.text, "Dein Name Gespenstertöter:");
            EXPECT_EQ(prompt.edit->text().toStdString(), expectedField);
            if (answer.action == PromptAnswer::Action::Cancel)
                return prompt.reject();
            if (answer.action == PromptAnswer::Action::ClearAndOk)
                prompt.edit->clear();
            else
                typeKeys(QString::fromStdString(answer.typed));
            prompt.accept();
        });
    }

    // Key by key through the display, like h.type, but also for letters that
    // have no key of their own on a test keyboard (they come as text only).
    void typeKeys(const QString& text)
    {
        for (const QChar letter : text) {
            if (letter.unicode() < 0x80) {
                h.type(QString(letter));
                continue;
            }
            QTest::sendKeyEvent(QTest::Click, h.impl().host().viewport(), Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
            QCoreApplication::processEvents();
        }
    }

    ProgramHarness h;
    platform::Screen screen;
    platform::ListBox& list;
    BestHunters hunters{h.platform(), list};
    platform::ProfileFile settings{h.dataPac().toStdString()};

private:
    static platform::Screen::Options screenOptions()
    {
        platform::Screen::Options options;
        options.name = "Hunt";
        options.caption = "Hunt";
        options.centreOnFirstShow = false;
        return options;
    }

    static platform::ListBoxSpec listSpec()
    {
        platform::ListBoxSpec spec;
        spec.name = "ListBox1";
        spec.left = 396;
        spec.top = 130;
        spec.width = 233;
        spec.height = 78;
        spec.font.colour = platform::kWhite;
        spec.sorted = true;
        return spec;
    }
};
