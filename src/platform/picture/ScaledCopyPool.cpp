#include "platform/picture/ScaledCopyPool.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace platform {
namespace {

// With the rest of the program this keeps a run within about 30 MiB of a bare
// Qt window at any monitor size.
constexpr std::size_t kProgramBudget = std::size_t(5) << 20;

// How much a count is worth for each byte it holds; compared, never shown.
double perByte(std::uint64_t count, std::size_t bytes)
{
    return static_cast<double>(count) / static_cast<double>(bytes);
}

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
    if (++drawings_ % kHalvingEvery == 0)
        halveCounts();
    for (Copy& copy : copies_) {
        // Every write to an image gives it a new cache key, so an equal key
        // means the very pixels the copy was made from.
        if (copy.owner == owner && copy.look == look
            && (copy.source.cacheKey() == source.cacheKey() || copy.source == source)) {
            ++copy.drawn;
            return &copy.scaled;
        }
    }
    ++wanted_[wantedFor(owner, look)];
    return nullptr;
}

bool ScaledCopyPool::makeRoom(const void* owner, const Look& look, std::size_t bytes)
{
    if (bytes > budget_)
        return false;
    const double worth = perByte(wanted_[wantedFor(owner, look)], bytes);
    // The copies worth least first, as long as each is worth less than the newcomer.
    std::vector<std::list<Copy>::iterator> giving;
    std::size_t freed = 0;
    while (bytes_ - freed + bytes > budget_) {
        auto least = copies_.end();
        for (auto copy = copies_.begin(); copy != copies_.end(); ++copy) {
            const bool chosen = std::find(giving.begin(), giving.end(), copy) != giving.end();
            if (!chosen && (least == copies_.end() || perByte(copy->drawn, copy->bytes) < perByte(least->drawn, least->bytes)))
                least = copy;
        }
        if (least == copies_.end() || perByte(least->drawn, least->bytes) >= worth)
            return false;
        giving.push_back(least);
        freed += least->bytes;
    }
    for (const auto copy : giving)
        drop(copy);
    return true;
}

void ScaledCopyPool::keep(const void* owner, const Look& look, const QImage& source, QImage scaled)
{
    const auto bytes = static_cast<std::size_t>(source.sizeInBytes() + scaled.sizeInBytes());
    const auto wanted = wanted_.find(wantedFor(owner, look));
    const std::uint64_t drawn = wanted == wanted_.end() ? 1 : wanted->second;
    if (wanted != wanted_.end())
        wanted_.erase(wanted);
    bytes_ += bytes;
    copies_.push_back({owner, look, source, std::move(scaled), bytes, drawn});
}

void ScaledCopyPool::forget(const void* owner)
{
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        const auto next = std::next(copy);
        if (copy->owner == owner)
            drop(copy);
        copy = next;
    }
    for (auto wanted = wanted_.begin(); wanted != wanted_.end();)
        wanted = std::get<0>(wanted->first) == owner ? wanted_.erase(wanted) : std::next(wanted);
}

ScaledCopyPool::Wanted ScaledCopyPool::wantedFor(const void* owner, const Look& look)
{
    return {owner, look.frame, look.beneath, look.size.width(), look.size.height()};
}

void ScaledCopyPool::halveCounts()
{
    for (Copy& copy : copies_)
        copy.drawn /= 2;
    for (auto wanted = wanted_.begin(); wanted != wanted_.end();) {
        wanted->second /= 2;
        wanted = wanted->second == 0 ? wanted_.erase(wanted) : std::next(wanted);
    }
}

void ScaledCopyPool::drop(std::list<Copy>::iterator copy)
{
    bytes_ -= copy->bytes;
    copies_.erase(copy);
}

}  // namespace platform
