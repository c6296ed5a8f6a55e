// The floor for the calendar's CPU figures in screen_cpu_bench: the least a
// Qt Widgets program does to show the calendar of 31 October full screen —
// black, and the nineteen day pictures' rectangles at their places, scaled to
// fit as the program scales its display, each repainted at every frame change
// of its picture on that picture's own schedule and nothing else repainted.
// Its window bears the program's title, so that the bench finds it.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

namespace {

struct DayPicture {
    int day;
    QRect place;                // on the 800 x 600 display
    std::vector<int> framesMs;  // how long each frame shows, as the picture stores it
};

// The calendar's pictures bottom to top, with their frames' times.
const std::vector<DayPicture> kDays = {
    {25, {132, 450, 60, 85}, {150, 150, 150, 150}},
    {26, {19, 7, 58, 139}, std::vector<int>(20, 50)},
    {27, {664, 2, 122, 195}, {250, 250, 250}},
    {28, {475, 4, 173, 199}, {100, 100, 100, 100}},
    {15, {7, 276, 190, 150}, {200, 200, 200, 200}},
    {14, {24, 436, 90, 120}, {50, 50, 50, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50, 50, 50, 50, 50}},
    {31, {338, 214, 120, 90}, {1200, 300, 100}},
    {16, {252, 12, 86, 114}, {550, 550}},
    {17, {87, 18, 150, 127}, {400, 400}},
    {18, {241, 182, 74, 32}, {160, 160}},
    {19, {311, 332, 166, 220}, std::vector<int>(6, 50)},
    {21, {491, 225, 128, 128}, std::vector<int>(31, 70)},
    {29, {492, 370, 149, 187}, {50, 50, 50}},
    {24, {346, 43, 125, 125}, std::vector<int>(10, 50)},
    {20, {692, 198, 98, 157}, {500, 200, 120, 60, 60, 60, 60, 60, 60, 60, 60}},
    {22, {662, 358, 124, 208}, {4000, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {23, {635, 210, 51, 145},
     {1500, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 1500, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {13, {207, 276, 100, 273}, {230, 220, 220, 100, 190, 100, 100, 100, 100, 100, 150, 240, 230, 400, 220}},
    {30, {18, 160, 200, 100}, {50, 50, 50, 50, 50, 800, 50, 50, 50, 50}},
};

class Calendar final : public QWidget {
public:
    Calendar() : shown_(kDays.size())
    {
        setWindowTitle(QStringLiteral("Wiebold's Halloween"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (std::size_t i = 0; i < kDays.size(); ++i) {
            shown_[i].timer.setTimerType(Qt::PreciseTimer);
            shown_[i].timer.setSingleShot(true);
            QObject::connect(&shown_[i].timer, &QTimer::timeout, this, [this, i] { nextFrame(i); });
            shown_[i].timer.start(kDays[i].framesMs.front());
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const double scale = std::min(width() / 800.0, height() / 600.0);
        const QPointF origin((width() - 800 * scale) / 2, (height() - 600 * scale) / 2);
        for (std::size_t i = 0; i < kDays.size(); ++i) {
            const QRectF place(origin + QPointF(kDays[i].place.topLeft()) * scale, QSizeF(kDays[i].place.size()) * scale);
            shown_[i].place = place.toAlignedRect();
            for (std::size_t frame = 0; frame < shown_[i].frames.size(); ++frame) {
                shown_[i].frames[frame] = QImage(shown_[i].place.size(), QImage::Format_ARGB32_Premultiplied);
                shown_[i].frames[frame].fill(QColor(40 * int(frame) + 80, 6 * kDays[i].day, 90, 230));
            }
        }
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& part : event->region()) {
            painter.save();
            painter.setClipRect(part);
            painter.fillRect(part, Qt::black);
            for (const Shown& picture : shown_) {
                if (picture.place.intersects(part))
                    painter.drawImage(picture.place.topLeft(), picture.frames[picture.frame % 2]);
            }
            painter.restore();
        }
    }

private:
    struct Shown {
        QTimer timer;
        QRect place;
        std::array<QImage, 2> frames;
        std::size_t frame = 0;
    };

    void nextFrame(std::size_t i)
    {
        Shown& picture = shown_[i];
        picture.frame = (picture.frame + 1) % kDays[i].framesMs.size();
        picture.timer.start(kDays[i].framesMs[picture.frame]);
        update(picture.place);
    }

    std::vector<Shown> shown_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Calendar window;
    window.showFullScreen();
    return app.exec();
}
