/*
 * Makes each picture a single flat fill at its fixed or requested size; the button ignores its
 * label, and the calendar icon is fully transparent.
 */
#include "../Generators.h"
namespace artgen {
QImage button(const char*) { QImage i(189, 44, QImage::Format_RGB32); i.fill(0xffcc3300); return i; }
QImage door() { QImage i(117, 146, QImage::Format_RGB32); i.fill(qRgb(156, 123, 57)); return i; }
QImage mainIcon(int size) { QImage i(size, size, QImage::Format_RGB32); i.fill(0xffff8000); return i; }
QImage calendarIcon() { QImage i(32, 32, QImage::Format_ARGB32); i.fill(0); return i; }
}
