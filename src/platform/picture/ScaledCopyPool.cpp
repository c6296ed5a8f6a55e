#include "platform/picture/ScaledCopyPool.h"

#include <iterator>

namespace platform {
namespace {

// With the rest of the program this keeps a run within about 30 MiB of a bare
// Qt window at any monitor size.
constexpr std::size_t kProgramBudget = std::size_t(5) << 20;

}  // namespace

ScaledCopyPool::ScaledCopyPool(std::size_t budget) : budget_(budget) {}

ScaledCopyPool& ScaledCopyPool::program()
{
    // Never destroyed: pictures that live until the program's own statics
    // go still hand their copies back to it.
    static auto* const pool = new ScaledCopyPool(kProgramBudget);
    return *pool;
}

const QImage* ScaledCopyPool::find(const void* owner, const Look& look, const QImage& source)
{
    lastDrawing_[owner] = ++drawings_;
    for (const Copy& copy : copies_) {
        // Every write to an image gives it a new cache key, so an equal key
        // means the very pixels the copy was made from.
        if (copy.owner == owner && copy.look == look
            && (copy.source.cacheKey() == source.cacheKey() || copy.source == source))
            return &copy.scaled;
    }
    return nullptr;
}

bool ScaledCopyPool::makeRoom(std::size_t bytes)
{
    if (bytes > budget_)
        return false;
    for (auto copy = copies_.begin(); copy != copies_.end() && bytes_ + bytes > budget_;) {
        const auto next = std::next(copy);
        if (idle(copy->owner))
            drop(copy);
        copy = next;
    }
    return bytes_ + bytes <= budget_;
}

void ScaledCopyPool::keep(const void* owner, const Look& look, const QImage& source, QImage scaled)
{
    const auto bytes = static_cast<std::size_t>(source.sizeInBytes() + scaled.sizeInBytes());
    bytes_ += bytes;
    copies_.push_back({owner, look, source, std::move(scaled), bytes});
}

void ScaledCopyPool::keepTables(const void* owner, std::size_t bytes)
{
    std::size_t& kept = tableBytes_[owner];
    bytes_ -= kept;
    kept = 0;
    makeRoom(bytes);
    dropOldestUntilRoomFor(bytes);
    kept = bytes;
    bytes_ += bytes;
}

void ScaledCopyPool::forget(const void* owner)
{
    if (const auto tables = tableBytes_.find(owner); tables != tableBytes_.end()) {
        bytes_ -= tables->second;
        tableBytes_.erase(tables);
    }
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        const auto next = std::next(copy);
        if (copy->owner == owner)
            drop(copy);
        copy = next;
    }
    lastDrawing_.erase(owner);
}

bool ScaledCopyPool::idle(const void* owner) const
{
    const auto found = lastDrawing_.find(owner);
    return found == lastDrawing_.end() || drawings_ - found->second > kIdleAfterDrawings;
}

void ScaledCopyPool::dropOldestUntilRoomFor(std::size_t bytes)
{
    while (!copies_.empty() && bytes_ + bytes > budget_)
        drop(copies_.begin());
}

void ScaledCopyPool::drop(std::list<Copy>::iterator copy)
{
    bytes_ -= copy->bytes;
    copies_.erase(copy);
}

}  // namespace platform
