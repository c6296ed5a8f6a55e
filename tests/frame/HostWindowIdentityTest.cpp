// The host window carries the program's title, whenever the program gives
// it, and the program's icon in every size the artwork offers. The icon is
// given once the first frame has been drawn, so it must come without
// anything else happening: no input, no time passing.

#include "FrameFixture.h"

#include "platform/display/HostWindow.h"

#include <QCoreApplication>

TEST_F(FrameTest, HostWindowTakesTheProgramIconOnceTheFirstFrameIsDrawn)
{
    makeScreen("Main", true);
    const QWidget& host = h.impl().host();
    for (int round = 0; round < 20 && !host.testAttribute(Qt::WA_SetWindowIcon); ++round)
        QCoreApplication::processEvents();

    ASSERT_TRUE(host.testAttribute(Qt::WA_SetWindowIcon)) << "the icon never came";
    const QList<QSize> sizes = host.windowIcon().availableSizes();
    for (const QSize size : {QSize(32, 32), QSize(64, 64), QSize(128, 128), QSize(256, 256)})
        EXPECT_TRUE(sizes.contains(size)) << size.width();
}

TEST_F(FrameTest, HostWindowTakesTheTitleGivenBeforeAndAfterItShows)
{
    const QWidget& host = h.impl().host();
    EXPECT_EQ(host.windowTitle(), QStringLiteral("Wiebold's Halloween"));
    makeScreen("Main", true);
    h.platform().setApplicationTitle("Wiebold's Gespensterjagd");
    EXPECT_EQ(host.windowTitle(), QStringLiteral("Wiebold's Gespensterjagd"));
    EXPECT_EQ(h.platform().applicationTitle(), "Wiebold's Gespensterjagd");
}
