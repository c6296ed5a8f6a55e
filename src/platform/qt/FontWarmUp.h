#pragma once
// Loads the toolkit's font database on a thread of its own, begun as soon as
// the application object exists: the first measuring or drawing of a text
// then finds it loaded, or waits only for the rest of it, instead of loading
// it all on the event thread. The database guards itself, so either thread
// may come first. The destructor waits for the thread.

#include <thread>

namespace platform {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace platform
