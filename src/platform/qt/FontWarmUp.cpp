/*
 * Lists the font families once on a second thread, joined on destruction.
 */
#include "platform/qt/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

FontWarmUp::FontWarmUp()
    : thread_([] { (void)QFontDatabase::families(); })
{
}

FontWarmUp::~FontWarmUp()
{
    thread_.join();
}

}  // namespace platform
