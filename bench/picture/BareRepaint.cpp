// What screen_cpu_bench can measure the program against: the least a Qt
// Widgets program does to show the start screen's two torches changing 20
// times a second, full screen — black, and two pictures of the torches'
// size and place, each change repainting their two rectangles and nothing
// else. Its window bears the program's title, so that the bench finds it.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

class TwoTorches final : public QWidget {
public:
    TwoTorches()
    {
        setWindowTitle(QStringLiteral("Wiebold's Halloween"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { nextFrame(); });
        timer_.start(50);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // Where the torches stand on the 800 x 600 display, scaled to fit.
        const double scale = std::min(width() / 800.0, height() / 600.0);
        const QPointF origin((width() - 800 * scale) / 2, (height() - 600 * scale) / 2);
        const auto place = [&](int left) {
            return QRectF(origin + QPointF(left, 194) * scale, QSizeF(50, 134) * scale).toAlignedRect();
        };
        torches_ = {place(123), place(612)};
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            frames_[i] = QImage(torches_[0].size(), QImage::Format_ARGB32_Premultiplied);
            frames_[i].fill(QColor(200, 90 + 40 * static_cast<int>(i), 20, 230));
        }
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& part : event->region()) {
            painter.save();
            painter.setClipRect(part);
            painter.fillRect(part, Qt::black);
            for (const QRect& torch : torches_)
                painter.drawImage(torch.topLeft(), frames_[frame_]);
            painter.restore();
        }
    }

private:
    void nextFrame()
    {
        frame_ = (frame_ + 1) % frames_.size();
        for (const QRect& torch : torches_)
            update(torch);
    }

    QTimer timer_;
    std::array<QRect, 2> torches_;
    std::array<QImage, 3> frames_;
    std::size_t frame_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TwoTorches window;
    window.showFullScreen();
    return app.exec();
}
