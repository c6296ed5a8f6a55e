#include "platform/windows/PromptWindow.h"

#include "platform/core/PlatformImpl.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace platform {
namespace {

// Refuses an edit that would make the text one the rule does not accept, so
// the field never holds a name that could not be stored.
class RuleValidator final : public QValidator {
public:
    RuleValidator(std::function<bool(const std::string&)> accepts, std::function<void()> refused,
                  QObject* parent)
        : QValidator(parent), accepts_(std::move(accepts)), refused_(std::move(refused))
    {
    }
    State validate(QString& input, int&) const override
    {
        if (accepts_(input.toStdString()))
            return Acceptable;
        refused_();
        return Invalid;
    }

private:
    std::function<bool(const std::string&)> accepts_;
    std::function<void()> refused_;
};

QPushButton* makeButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setFixedSize(75, 23);
    // Room for the default button's outline, which the style draws around
    // the button itself; Enter presses the button that has the focus.
    button->setAutoDefault(true);
    return button;
}

// Its line is kept free while empty, so the dialog does not jump when a hint comes.
QLabel* makeHintLine()
{
    auto* hint = new QLabel;
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    hint->setPalette(palette);
    hint->setFixedHeight(hint->fontMetrics().height());
    return hint;
}

}  // namespace

PromptWindow::PromptWindow(QWidget* display, const QString& caption, const QString& prompt,
                           const QString& initialText, std::function<bool(const std::string&)> accepts,
                           const QString& refusalHint)
    : WindowFrame(display, true, caption), prompt_(prompt), initialText_(initialText),
      refusalHint_(refusalHint)
{
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(new QLabel(prompt));
    edit_ = new QLineEdit(initialText);
    edit_->setMaxLength(255);
    if (accepts)
        edit_->setValidator(new RuleValidator(std::move(accepts), [this] { noteRefusal(); }, edit_));
    edit_->selectAll();
    column->addWidget(edit_);
    hint_ = makeHintLine();
    column->addWidget(hint_);
    connect(edit_, &QLineEdit::textEdited, hint_, &QLabel::clear);
    auto* ok = makeButton(QStringLiteral("OK"));
    ok->setDefault(true);  // drawn as the default; Enter in the field presses it
    auto* cancel = makeButton(QStringLiteral("Cancel"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    column->addLayout(row);
    setClient(client);
    setClientSize(QSize(300, client->sizeHint().height()));
    centreOnDisplay();
    connect(ok, &QPushButton::clicked, this, [this] { finish(true); });
    connect(cancel, &QPushButton::clicked, this, [this] { finish(false); });
    onCloseBox = [this] { finish(false); };
}

NamePromptResult PromptWindow::runIn(PlatformImpl& platform)
{
    platform_ = &platform;
    ModalInfo info;
    info.kind = ModalKind::NamePrompt;
    info.caption = caption();
    info.text = prompt_;
    info.edit = edit_;
    info.accept = [this] { finish(true); };
    info.reject = [this] { finish(false); };
    platform.runModal(*this, info, edit_);
    if (!confirmed_)
        return {false, initialText_.toStdString()};
    return {true, edit_->text().toStdString()};
}

void PromptWindow::finish(bool confirmed)
{
    confirmed_ = confirmed;
    platform_->endModal(*this);
}

// A character the rule refuses is not dropped in silence.
void PromptWindow::noteRefusal()
{
    QApplication::beep();
    hint_->setText(refusalHint_);
}

void PromptWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        finish(true);
    else if (key == Qt::Key_Escape)
        finish(false);
    else
        WindowFrame::keyPressEvent(event);
}

}  // namespace platform
