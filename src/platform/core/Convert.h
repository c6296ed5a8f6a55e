#pragma once
// Conversions between the program's value types and Qt's.

#include "platform/Element.h"
#include "platform/Types.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>

namespace platform {

inline QColor toQColor(const Colour& c) { return QColor(c.red, c.green, c.blue); }
inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline QString toQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string toStdString(const QString& text) { return text.toStdString(); }

// The families of the screen descriptions mapped to fonts that the program
// requires, with the same metrics; heights as the descriptions give them.
QFont toQFont(const Font& font);
// A font given in points at 96 dpi, independent of the screen's resolution.
QFont toQFontPoints(const Font& font, int pointSize);

Qt::CursorShape toQtCursor(Cursor cursor);

}  // namespace platform
