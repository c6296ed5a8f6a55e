#pragma once
// Times the frames of a playing picture on the program's clock. Deadlines are
// absolute: each one is the previous deadline plus the frame's duration, so
// the time a frame change takes comes out of the next frame's share and a
// picture never drifts, however long it plays.

#include "platform/Clock.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class AnimationPlayer {
public:
    enum class State { Still, Playing, Finished };

    // `durations` holds one entry per frame (at least one); `loopCount` is the
    // picture's stored count (0 = without end, none = one pass).
    // `showNextFrame` is called at every frame change, after the last frame
    // for the first one.
    AnimationPlayer(Clock& clock, std::vector<Millis> durations,
                    std::optional<int> loopCount, std::function<void()> showNextFrame);
    ~AnimationPlayer();
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    // Plays from frame 1, which the caller has put on show; the count of
    // passes starts afresh.
    void start();
    // Stops where it is; the caller decides what stays on show.
    void stop();

    State state() const { return state_; }
    int frameOnShow() const { return frame_; }  // 0-based, as last shown by this player

private:
    void onDeadline();
    void scheduleNext();
    int lastFrame() const { return static_cast<int>(durations_.size()) - 1; }
    bool lastPassEnded() const;

    Clock& clock_;
    std::vector<Millis> durations_;
    std::optional<int> passLimit_;  // none: without end
    std::function<void()> showNextFrame_;
    State state_ = State::Still;
    TimerHandle timer_ = 0;
    Millis deadline_ = 0;
    int frame_ = 0;
    int passesDone_ = 0;
};

}  // namespace platform
