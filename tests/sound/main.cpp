// The sound tests need an application object: the installed search path
// starts at the executable, and the recorder of the audio server's sink is a
// child process driven by the event loop.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
