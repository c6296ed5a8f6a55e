/*
 * Turns a picture into cells of an opaque image and a caption, then lays them out in a grid under
 * a heading. An animation gives one cell per frame, taken from the frame builder as it steps
 * forward; a still gives a single cell. Both share the same scaling and layout.
 */
#include "ContactSheet.h"

#include "platform/picture/FrameBuilder.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

constexpr int kGap = 8;
constexpr int kTitleHeight = 22;
constexpr int kCaptionHeight = 14;
constexpr int kMostWidth = 1400;
const QColor kSheet(48, 48, 56);

struct Cell {
    QImage image;  // opaque, at the sheet's scale
    QString caption;
};

// Both sides must fit: 200 x 200 is doubled, 201 x 50 is not.
int scaleFor(QSize size)
{
    return size.width() <= 200 && size.height() <= 200 ? 2 : 1;
}

QImage onBlack(const QImage& canvas, int scale)
{
    QImage result(canvas.size() * scale, QImage::Format_RGB32);
    result.fill(Qt::black);
    QPainter p(&result);
    p.drawImage(QRect(QPoint(0, 0), result.size()), canvas);
    return result;
}

// Needs at least one cell, since the first one sets the cell size for the whole grid; the others
// are expected to match it.
QImage lay(const QString& title, const std::vector<Cell>& cells)
{
    const QSize cellSize = cells.front().image.size();
    // Cells 200 wide give 1392 / 208 = 6 columns, or fewer if there are fewer cells. A picture too
    // wide for the limit still gets one column, and the sheet then grows past kMostWidth.
    const int columns = std::clamp((kMostWidth - kGap) / (cellSize.width() + kGap), 1, static_cast<int>(cells.size()));
    // Rounds up, so 10 cells in 6 columns take 15 / 6 = 2 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const int step = cellSize.height() + kCaptionHeight + kGap;
    // The minimum of 320 leaves room for the heading above a narrow picture.
    QImage sheet(std::max(kGap + columns * (cellSize.width() + kGap), 320), kTitleHeight + rows * step + kGap,
                 QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRect(kGap, 0, sheet.width() - kGap, kTitleHeight), Qt::AlignVCenter, title);
    p.setPen(QColor(170, 170, 180));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With 6 columns, the cell at index 7 lands in column 1 of row 1, both counted from 0.
        const int x = kGap + static_cast<int>(i) % columns * (cellSize.width() + kGap);
        const int y = kTitleHeight + static_cast<int>(i) / columns * step;
        p.drawText(QRect(x, y, cellSize.width(), kCaptionHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[i].caption);
        p.drawImage(x, y + kCaptionHeight, cells[i].image);
    }
    return sheet;
}

// Frame 3 with delay 10, disposal 2 and transparency reads "3: 10 cs, d2, t"; the delay is in
// hundredths of a second.
QString frameCaption(const platform::GifFrame& frame, int number)
{
    QString caption = QStringLiteral("%1: %2 cs, d%3").arg(number).arg(frame.delay).arg(frame.disposal);
    if (frame.transparentFlag)
        caption += QStringLiteral(", t");
    return caption;
}

}  // namespace

QImage ContactSheet::ofAnimation(const QString& title, const std::shared_ptr<const platform::DecodedGif>& gif)
{
    platform::FrameBuilder builder(gif);
    const int scale = scaleFor(gif->screen);
    std::vector<Cell> cells;
    for (int i = 0; i < builder.frameCount(); ++i) {
        // The builder already stands on the first frame, so it advances only between frames; this
        // keeps each canvas paired with the frame data at the same index.
        if (i > 0)
            builder.advance();
        cells.push_back({onBlack(builder.canvas(), scale), frameCaption(gif->frames[static_cast<std::size_t>(i)], i + 1)});
    }
    const QString heading = QStringLiteral("%1   %2 x %3, %4 frames, loops %5")
                                .arg(title)
                                .arg(gif->screen.width())
                                .arg(gif->screen.height())
                                .arg(gif->frames.size())
                                .arg(gif->loopCount ? QString::number(*gif->loopCount) : QStringLiteral("none"));
    return lay(heading, cells);
}

QImage ContactSheet::ofStill(const QString& title, const QImage& picture)
{
    const int scale = scaleFor(picture.size());
    const QString heading = QStringLiteral("%1   %2 x %3").arg(title).arg(picture.width()).arg(picture.height());
    return lay(heading, {{onBlack(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), scale), QString()}});
}
