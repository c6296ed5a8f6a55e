// The running program's clock: callbacks due at one moment run in one turn,
// before any other event, so their changes reach the screen together; what
// they schedule for at once waits for the next turn; and a callback that
// opens a box of its own still lets the others run inside the box's loop.

#include "platform/time/RealClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::RealClock;

namespace {

// Runs the event loop until `done` says so, or two seconds have passed.
template <typename Done>
void runUntil(Done done)
{
    QEventLoop loop;
    QTimer guard;
    guard.start(2000);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

}  // namespace

TEST(RealClock, CallbacksDueAtOneMomentRunBeforeAnyOtherEvent)
{
    RealClock clock;
    std::vector<std::string> log;
    const platform::Millis due = clock.now() + 20;
    clock.schedule(due, [&] {
        log.push_back("first");
        QTimer::singleShot(0, [&] { log.push_back("other event"); });
    });
    clock.schedule(due, [&] { log.push_back("second"); });

    runUntil([&] { return log.size() == 3; });

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "other event"}));
}

TEST(RealClock, WhatACallbackSchedulesForAtOnceRunsOnTheNextTurn)
{
    RealClock clock;
    std::vector<std::string> log;
    const platform::Millis due = clock.now() + 20;
    clock.schedule(due, [&] {
        log.push_back("first");
        clock.schedule(clock.now(), [&] { log.push_back("scheduled at once"); });
    });
    clock.schedule(due, [&] { log.push_back("second"); });

    runUntil([&] { return log.size() == 3; });

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "scheduled at once"}));
}

TEST(RealClock, ACallbackThatOpensALoopOfItsOwnLetsTheOthersRunInside)
{
    RealClock clock;
    bool secondRan = false;
    bool secondRanInside = false;
    const platform::Millis due = clock.now() + 20;
    clock.schedule(due, [&] {
        runUntil([&] { return secondRan; });  // a box open until the other ran
        secondRanInside = secondRan;
    });
    clock.schedule(due, [&] { secondRan = true; });

    runUntil([&] { return secondRan; });

    EXPECT_TRUE(secondRanInside);
}
