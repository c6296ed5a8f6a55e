#pragma once
// The X server the bench measures on: a private Xvfb of the size asked for,
// with openbox as its window manager (full screen needs one), both ended when
// the object goes. Or, given a display name, that server as it is.

#include "ChildProcess.h"

#include <memory>
#include <string>

class TestDisplay {
public:
    // Raises std::runtime_error when Xvfb or openbox do not come up.
    TestDisplay(int width, int height);
    explicit TestDisplay(std::string name);

    const std::string& name() const { return name_; }
    // The X server's CPU time so far in ms; 0 where it is not ours.
    double serverCpuMs() const;

private:
    void startServer(int width, int height);
    void startWindowManager();

    std::string name_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};
