#pragma once
// The name prompt: caption, a prompt text above a one-line edit field of at
// most 255 characters, and the buttons "OK" (also Enter) and "Cancel" (also
// Escape and the close box). An optional rule refuses texts as they are typed
// or pasted; a refusal beeps and shows a short hint under the field until the
// next accepted edit.

#include "platform/Platform.h"
#include "platform/windows/WindowFrame.h"

class QLabel;
class QLineEdit;

namespace platform {

class PlatformImpl;

class PromptWindow final : public WindowFrame {
public:
    PromptWindow(QWidget* display, const QString& caption, const QString& prompt,
                 const QString& initialText, std::function<bool(const std::string&)> accepts,
                 const QString& refusalHint);

    NamePromptResult runIn(PlatformImpl& platform);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(bool confirmed);
    void noteRefusal();

    QString prompt_;
    QString initialText_;
    QString refusalHint_;
    QLineEdit* edit_ = nullptr;
    QLabel* hint_ = nullptr;
    PlatformImpl* platform_ = nullptr;
    bool confirmed_ = false;
};

}  // namespace platform
