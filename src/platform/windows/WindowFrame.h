#pragma once
// A window of the virtual display: either borderless (the full screens) or
// with a dialog frame drawn inside the display (title bar with caption and a
// close box, in the classic desktop look the program was made for).

#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

class WindowFrame : public QWidget {
public:
    WindowFrame(QWidget* display, bool framed, const QString& caption);

    void setClient(QWidget* client);
    QWidget* client() const { return client_; }
    void setClientSize(QSize size);
    QSize clientSize() const;
    QRect clientRect() const;
    const QString& caption() const { return caption_; }

    // Centres the window on its display, never at a negative place.
    void centreOnDisplay();

    // Runs on a press of the close box; the owner decides what closing means.
    std::function<void()> onCloseBox;

    static constexpr int kBorder = 3;
    static constexpr int kTitleHeight = 18;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect closeBoxRect() const;
    void paintTitleBar(QPainter& painter) const;

    bool framed_;
    QString caption_;
    QWidget* client_ = nullptr;
    bool closeBoxDown_ = false;
};

}  // namespace platform
