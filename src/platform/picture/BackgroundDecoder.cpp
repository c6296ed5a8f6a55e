#include "platform/picture/BackgroundDecoder.h"

#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

// On Linux a thread has a nice value of its own; 19 is the lowest priority
// an ordinary user can give.
void lowerThisThreadsPriority()
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

}  // namespace

BackgroundDecoder::~BackgroundDecoder()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    added_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundDecoder::add(std::shared_ptr<GifDecoding> decoding)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(decoding));
        if (!thread_.joinable())
            thread_ = std::thread([this] { work(); });
    }
    added_.notify_one();
}

void BackgroundDecoder::work()
{
    lowerThisThreadsPriority();
    while (const std::shared_ptr<GifDecoding> decoding = next()) {
        try {
            decoding->decodeAhead();
        } catch (...) {
            // Out of memory, say: the picture is decoded when it is wanted,
            // where the fault meets the program's own handling.
        }
    }
}

std::shared_ptr<GifDecoding> BackgroundDecoder::next()
{
    std::unique_lock lock(mutex_);
    added_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_)
        return nullptr;
    std::shared_ptr<GifDecoding> decoding = std::move(waiting_.front());
    waiting_.pop_front();
    return decoding;
}

}  // namespace platform
