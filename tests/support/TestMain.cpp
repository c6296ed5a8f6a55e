// The screens' tests run the real program offscreen: no display server needed.

#include "platform/core/SessionBus.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does: without a session bus, none is started.
    platform::refuseSessionBusAutolaunch();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
