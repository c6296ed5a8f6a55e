#pragma once
// The scaled copies of pictures, kept for all pictures of the run together
// within one budget of memory, whatever the monitor's size: a copy saves
// scaling a picture again when the same frame shows again, but at a large
// scale every frame of every picture would take hundreds of megabytes, so only
// as many are kept as fit, and a picture without a copy is scaled where it is
// repainted, which looks the same (BilinearScaling).
//
// A copy is kept by the picture it belongs to (its owner), the frame and the
// colour beneath, its size and a fingerprint of the pixels it was made from
// (64 bits mixed from all of them: two different pictures share one with a
// chance of one in 2^64), so that the pool holds no second copy of the
// picture's own pixels and the picture changes them in place. When the
// budget is full, a new copy takes the place only of copies whose pictures
// have not been drawn for a while (those of a screen no longer on show);
// copies of pictures still playing stay, so pictures playing together do
// not drive each other's copies out in turn and scale them over and over.
//
// What a picture needs to scale at all, its tables (BilinearScale), counts
// within the same budget: copies give way to them.
//
// Calls are made on the event thread.

#include <QImage>
#include <QRgb>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <optional>

namespace platform {

class ScaledCopyPool {
public:
    // What tells copies of one picture apart.
    struct Look {
        int frame;
        std::optional<QRgb> beneath;  // none: transparent where the picture is
        QSize size;                   // of the scaled copy
        bool operator==(const Look&) const = default;
    };

    // A picture that has not drawn for this many drawings of all pictures
    // counts as no longer on show (a second or two of a busy screen).
    static constexpr std::uint64_t kIdleAfterDrawings = 400;

    explicit ScaledCopyPool(std::size_t budget);
    ScaledCopyPool(const ScaledCopyPool&) = delete;
    ScaledCopyPool& operator=(const ScaledCopyPool&) = delete;

    // The pool of the whole program.
    static ScaledCopyPool& program();

    // Notes a drawing of `owner`'s picture and gives the copy of `source` as
    // `look` shows it, or null where none is kept.
    const QImage* find(const void* owner, const Look& look, const QImage& source);
    // Whether a scaled copy of `bytes` may be kept now; makes room from idle
    // pictures' copies when needed.
    bool makeRoom(std::size_t bytes);
    // Keeps a copy of `source` scaled; call after makeRoom said yes.
    void keep(const void* owner, const Look& look, const QImage& source, QImage scaled);
    // Counts `bytes` of tables for `owner`'s picture, in place of those it
    // had; room is made from idle pictures' copies first, then from the
    // oldest copies, since a picture that draws cannot do without them.
    void keepTables(const void* owner, std::size_t bytes);
    // Drops every copy and the tables of `owner`'s picture.
    void forget(const void* owner);

    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    std::size_t copies() const { return copies_.size(); }

private:
    struct Copy {
        const void* owner;
        Look look;
        qint64 sourceKey;  // the source image's cache key when last matched
        std::uint64_t fingerprint;
        QImage scaled;
    };
    // What the pool knows of a picture.
    struct Owner {
        std::uint64_t lastDrawing = 0;
        std::size_t tableBytes = 0;
        qint64 fingerprintedKey = 0;  // the image last fingerprinted, by its cache key
        std::uint64_t fingerprint = 0;
    };

    std::uint64_t fingerprintOf(Owner& owner, const QImage& source);
    bool idle(const void* owner) const;
    void drop(std::list<Copy>::iterator copy);
    void dropOldestUntilRoomFor(std::size_t bytes);

    const std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t drawings_ = 0;
    std::list<Copy> copies_;
    std::map<const void*, Owner> owners_;
};

}  // namespace platform
