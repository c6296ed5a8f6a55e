// The view's drawing tests once more on the test run's X server (with its
// window manager): there the window's pixels are what the server holds after
// the program's shared-memory puts, read back from the server.

#include "platform/core/SessionBus.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QByteArray display = qgetenv("WH_TEST_DISPLAY");
    if (display.isEmpty()) {
        std::puts("SKIP: no test X server (WH_TEST_DISPLAY is not set)");
        return 77;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // As the program does: without a session bus, none is started.
    platform::refuseSessionBusAutolaunch();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
