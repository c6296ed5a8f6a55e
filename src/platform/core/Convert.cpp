#include "platform/core/Convert.h"

#include "platform/windows/ProgramFace.h"

#include <QFontMetricsF>
#include <cmath>

namespace platform {
namespace {

QString mappedFamily(const std::string& family)
{
    // Both families of the descriptions have a metric twin in the program's face.
    if (family == "MS Sans Serif" || family == "Arial" || family.empty())
        return programFamily();
    return QString::fromStdString(family);
}

QFont baseFont(const Font& font)
{
    QFont qfont(mappedFamily(font.family));
    // The old dialog face runs about five percent narrower than its stand-in;
    // texts made to fit their labels keep fitting.
    if (font.family == "MS Sans Serif")
        qfont.setStretch(94);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    qfont.setBold(font.bold);
    qfont.setUnderline(font.underline);
    return qfont;
}

}  // namespace

QFont toQFont(const Font& font)
{
    QFont qfont = baseFont(font);
    if (font.height < 0) {
        qfont.setPixelSize(-font.height);
        return qfont;
    }
    // A positive height is the whole character cell, ascent plus descent.
    qfont.setPixelSize(100);
    const QFontMetricsF metrics(qfont);
    const double cell = metrics.ascent() + metrics.descent();
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.height * 100.0 / cell))));
    return qfont;
}

QFont toQFontPoints(const Font& font, int pointSize)
{
    QFont qfont = baseFont(font);
    qfont.setPixelSize(static_cast<int>(std::lround(pointSize * 96.0 / 72.0)));
    return qfont;
}

Qt::CursorShape toQtCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Hand:
        return Qt::PointingHandCursor;
    case Cursor::Crosshair:
        return Qt::CrossCursor;
    case Cursor::Standard:
        break;
    }
    return Qt::ArrowCursor;
}

}  // namespace platform
