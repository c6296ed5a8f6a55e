#pragma once
// Decodes animated pictures ahead of their first showing, one after the
// other in the order they were added, on a thread of its own that runs at the
// lowest priority: it takes only the time that the program's own thread and
// the rest of the desktop leave over, and a picture it has not reached yet is
// decoded by whoever first wants it. Stops when destroyed, even with
// pictures left (after the one in hand).

#include "platform/picture/GifDecoding.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class BackgroundDecoder {
public:
    BackgroundDecoder() = default;
    ~BackgroundDecoder();
    BackgroundDecoder(const BackgroundDecoder&) = delete;
    BackgroundDecoder& operator=(const BackgroundDecoder&) = delete;

    // The thread starts with the first picture.
    void add(std::shared_ptr<GifDecoding> decoding);

private:
    void work();
    std::shared_ptr<GifDecoding> next();

    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<std::shared_ptr<GifDecoding>> waiting_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
