#include "support/TestSurroundings.h"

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

void TestSurroundings::displayModeRequested(int width, int height, int frequency)
{
    displayModeRequests.push_back({width, height, frequency});
}

void TestSurroundings::modalOpened(platform::ModalInfo& info)
{
    if (modalAnswers.empty()) {
        noteUnanswered(info);  // a window the test did not expect
        return;
    }
    auto answer = std::move(modalAnswers.front());
    modalAnswers.pop_front();
    answer(info);
}

void TestSurroundings::modalLeftOpen(platform::ModalInfo& info)
{
    noteUnanswered(info);
}

void TestSurroundings::noteUnanswered(platform::ModalInfo& info)
{
    unansweredModals.push_back(info);
    info.reject();
}
