#pragma once
// The message box and the error box: a small modal box centred on the
// display, the application title as caption, one text, an error icon for the
// error box, and one "OK" button (also Enter, Escape and the close box).

#include "platform/core/ModalInfo.h"
#include "platform/windows/WindowFrame.h"

namespace platform {

class PlatformImpl;

class MessageBoxWindow final : public WindowFrame {
public:
    MessageBoxWindow(QWidget* display, const QString& caption, const QString& text, bool errorIcon);

    // Shows the box modally; returns when it has been closed.
    void runIn(PlatformImpl& platform, ModalKind kind);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
    QWidget* okButton_ = nullptr;
    PlatformImpl* platform_ = nullptr;
};

}  // namespace platform
