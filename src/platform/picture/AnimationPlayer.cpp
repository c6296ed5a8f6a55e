#include "platform/picture/AnimationPlayer.h"

#include <algorithm>

namespace platform {
namespace {

std::optional<int> passLimitFor(std::optional<int> loopCount)
{
    if (!loopCount)
        return 1;
    if (*loopCount == 0)
        return std::nullopt;
    return *loopCount;
}

}  // namespace

AnimationPlayer::AnimationPlayer(Clock& clock, std::vector<Millis> durations,
                                 std::optional<int> loopCount,
                                 std::function<void()> showNextFrame)
    : clock_(clock),
      durations_(std::move(durations)),
      passLimit_(passLimitFor(loopCount)),
      showNextFrame_(std::move(showNextFrame))
{
}

AnimationPlayer::~AnimationPlayer()
{
    clock_.cancel(timer_);
}

void AnimationPlayer::start()
{
    stop();
    state_ = State::Playing;
    frame_ = 0;
    passesDone_ = 0;
    deadline_ = clock_.now();
    scheduleNext();
}

void AnimationPlayer::stop()
{
    clock_.cancel(timer_);
    timer_ = 0;
    state_ = State::Still;
}

void AnimationPlayer::scheduleNext()
{
    // A frame change that overran its frame's whole duration still leaves the
    // next frame on show for a moment rather than skipping it.
    deadline_ = std::max(deadline_ + durations_[static_cast<std::size_t>(frame_)],
                         clock_.now() + 1);
    timer_ = clock_.schedule(deadline_, [this] { onDeadline(); });
}

bool AnimationPlayer::lastPassEnded() const
{
    return passLimit_ && passesDone_ >= *passLimit_;
}

void AnimationPlayer::onDeadline()
{
    timer_ = 0;
    if (frame_ == lastFrame() && passLimit_) {
        ++passesDone_;
        if (lastPassEnded()) {
            state_ = State::Finished;
            return;
        }
    }
    frame_ = frame_ == lastFrame() ? 0 : frame_ + 1;
    showNextFrame_();
    // The frame change may have switched the animation off or on again.
    if (state_ == State::Playing && timer_ == 0)
        scheduleNext();
}

}  // namespace platform
