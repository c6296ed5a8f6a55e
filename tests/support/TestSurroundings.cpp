#include "support/TestSurroundings.h"

#include "platform/time/VirtualClock.h"

#include <QTimer>

TestSurroundings::TestSurroundings(TestWorld world) : world_(world) {}

std::unique_ptr<platform::Clock> TestSurroundings::makeClock()
{
    auto clock = std::make_unique<platform::VirtualClock>(world_.clockStart);
    clock_ = clock.get();
    return clock;
}

bool TestSurroundings::allowsDisplayMode(int width, int height, int frequency)
{
    displayModeRequests.push_back({width, height, frequency});
    return !world_.refusesDisplayModes;
}

std::optional<QByteArray> TestSurroundings::picture(const QString& name) const
{
    if (const auto found = pictureOverrides.find(name); found != pictureOverrides.end())
        return found->second;
    return real_.picture(name);
}

void TestSurroundings::playSound(const std::string& bareName, platform::SoundMode mode)
{
    soundRequests.emplace_back(bareName, mode);
    if (soundAskedFor)
        soundAskedFor(bareName);
    if (soundAloud)
        real_.playSound(bareName, mode);
}

void TestSurroundings::shellOpen(const std::string& target)
{
    addressesOpened.push_back(target);
}

void TestSurroundings::modalOpened(platform::ModalInfo& info)
{
    closeIfLeftOpen(info);
    if (modalAnswers.empty()) {
        noteUnanswered(info);  // a window the test did not expect
        return;
    }
    auto answer = std::move(modalAnswers.front());
    modalAnswers.pop_front();
    answer(info);
}

void TestSurroundings::closeIfLeftOpen(const platform::ModalInfo& info)
{
    // Nobody sits at the screen: a window that an answer left open would
    // wait for ever. After a while of real time it is noted and closed, so
    // the test ends and can report it; the wait ends with this showing.
    QTimer::singleShot(world_.closeLeftOpenAfter, info.showing,
                       [this, copy = info]() mutable { noteUnanswered(copy); });
}

void TestSurroundings::noteUnanswered(platform::ModalInfo& info)
{
    // The copy is stored before the window is rejected.
    unansweredModals.push_back(info);
    info.reject();
}
