#pragma once
// What the platform tells about a modal window when it opens: enough for a
// test to check it and answer it from inside its nested event loop.

#include <QString>
#include <functional>

class QLineEdit;
class QObject;

namespace platform {

class Screen;
class WindowFrame;

enum class ModalKind { Screen, MessageBox, ErrorBox, NamePrompt };

struct ModalInfo {
    ModalKind kind = ModalKind::Screen;
    QString caption;
    QString text;                   // the box's text or the prompt
    WindowFrame* window = nullptr;
    // Lives as long as this showing of the window: what is to happen only
    // while it is open (a timer) takes it as its context.
    QObject* showing = nullptr;
    Screen* screen = nullptr;       // for modal screens
    QLineEdit* edit = nullptr;      // for the name prompt
    std::function<void()> accept;   // OK (boxes, prompt)
    std::function<void()> reject;   // Cancel, Escape or the close box; a close request for screens
};

}  // namespace platform
