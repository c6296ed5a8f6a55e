#include "platform/picture/ScaledCopyPool.h"

#include <cstring>
#include <iterator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

// With the rest of the program this keeps a run within 30 MiB of a bare Qt
// window at any monitor size. The copies' sources are not held besides them,
// so 4 MiB holds about as many copies at 1920 x 1080 as 5 MiB did with them.
constexpr std::size_t kProgramBudget = std::size_t(4) << 20;

// Copies and the bands scaled without one are large blocks that come and go.
// The C library hands such blocks to the system and back, but once one is
// given back it takes blocks up to that size from its heap instead, where a
// copy freed leaves a hole that only a block that fits fills, and the holes
// come on top of the budget. Blocks of 128 KiB and more keep going to the
// system and back.
void largeBlocksFromTheSystem()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87u;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Fu;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9u;

std::uint64_t rotated(std::uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

std::uint64_t mixedIn(std::uint64_t lane, std::uint64_t word)
{
    return rotated(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t wordAt(const uchar* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The rows' bytes mixed into four lanes side by side, so that the
// multiplications of one lane need not wait for the others', then the lanes
// into one and its bits spread over the whole word.
std::uint64_t fingerprintOfPixels(const QImage& image)
{
    std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, ~kPrime1};
    const auto rowBytes = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.depth()) / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        std::size_t at = 0;
        for (; at + 32 <= rowBytes; at += 32) {
            for (int lane = 0; lane < 4; ++lane)
                lanes[lane] = mixedIn(lanes[lane], wordAt(row + at + 8 * static_cast<std::size_t>(lane)));
        }
        for (int lane = 0; at + 8 <= rowBytes; at += 8, ++lane)
            lanes[lane] = mixedIn(lanes[lane], wordAt(row + at));
        for (; at < rowBytes; ++at)
            lanes[3] = mixedIn(lanes[3], row[at]);
    }
    std::uint64_t hash = rotated(lanes[0], 1) + rotated(lanes[1], 7) + rotated(lanes[2], 12) + rotated(lanes[3], 18);
    hash ^= (std::uint64_t(image.width()) << 32 | std::uint64_t(image.height())) * kPrime3;
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    return hash ^ (hash >> 32);
}

}  // namespace

ScaledCopyPool::ScaledCopyPool(std::size_t budget) : budget_(budget) {}

ScaledCopyPool& ScaledCopyPool::program()
{
    // Never destroyed: pictures that live until the program's own statics
    // go still hand their copies back to it.
    static auto* const pool = (largeBlocksFromTheSystem(), new ScaledCopyPool(kProgramBudget));
    return *pool;
}

const QImage* ScaledCopyPool::find(const void* owner, const Look& look, const QImage& source)
{
    Owner& picture = owners_[owner];
    picture.lastDrawing = ++drawings_;
    for (Copy& copy : copies_) {
        if (copy.owner != owner || copy.look != look)
            continue;
        // Every write to an image gives it a new cache key, so an equal key
        // means the very pixels the copy was last found for.
        if (copy.sourceKey == source.cacheKey())
            return &copy.scaled;
        if (copy.fingerprint == fingerprintOf(picture, source)) {
            copy.sourceKey = source.cacheKey();
            return &copy.scaled;
        }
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
    bytes_ += static_cast<std::size_t>(scaled.sizeInBytes());
    copies_.push_back({owner, look, source.cacheKey(), fingerprintOf(owners_[owner], source), std::move(scaled)});
}

void ScaledCopyPool::keepTables(const void* owner, std::size_t bytes)
{
    std::size_t& kept = owners_[owner].tableBytes;
    bytes_ -= kept;
    kept = 0;
    makeRoom(bytes);
    dropOldestUntilRoomFor(bytes);
    kept = bytes;
    bytes_ += bytes;
}

void ScaledCopyPool::forget(const void* owner)
{
    if (const auto picture = owners_.find(owner); picture != owners_.end()) {
        bytes_ -= picture->second.tableBytes;
        owners_.erase(picture);
    }
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        const auto next = std::next(copy);
        if (copy->owner == owner)
            drop(copy);
        copy = next;
    }
}

std::uint64_t ScaledCopyPool::fingerprintOf(Owner& owner, const QImage& source)
{
    if (owner.fingerprintedKey != source.cacheKey() || source.isNull()) {
        owner.fingerprint = fingerprintOfPixels(source);
        owner.fingerprintedKey = source.cacheKey();
    }
    return owner.fingerprint;
}

bool ScaledCopyPool::idle(const void* owner) const
{
    const auto found = owners_.find(owner);
    return found == owners_.end() || drawings_ - found->second.lastDrawing > kIdleAfterDrawings;
}

void ScaledCopyPool::dropOldestUntilRoomFor(std::size_t bytes)
{
    while (!copies_.empty() && bytes_ + bytes > budget_)
        drop(copies_.begin());
}

void ScaledCopyPool::drop(std::list<Copy>::iterator copy)
{
    bytes_ -= static_cast<std::size_t>(copy->scaled.sizeInBytes());
    copies_.erase(copy);
}

}  // namespace platform
