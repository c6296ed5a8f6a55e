#pragma once
// One animated picture's decoding, made once for all the elements that show
// the same picture. Its size is read from the header at once; its frames are
// decoded when they are first wanted, or before that by the background
// decoder, whichever comes first. Neither waits for the other: when the event
// thread wants a picture that the background is still busy with, it decodes
// the picture itself and the first result done is the one kept, so the event
// thread never waits on a thread of lower priority.
//
// decoded() and decodeAhead() may be called from any thread.

#include "platform/picture/DecodedGif.h"

#include <QByteArray>
#include <QSize>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class GifDecoding {
public:
    // Raises platform::Error when the bytes do not begin as a readable GIF.
    explicit GifDecoding(QByteArray bytes);
    GifDecoding(const GifDecoding&) = delete;
    GifDecoding& operator=(const GifDecoding&) = delete;

    QSize size() const { return size_; }
    const QByteArray& bytes() const { return bytes_; }

    // Decodes now unless that is done. Raises platform::Error when the
    // frames cannot be read (every call does, with the same text).
    std::shared_ptr<const DecodedGif> decoded();
    // Decodes unless that is done; a fault is kept for decoded() to raise.
    void decodeAhead();
    bool isDecoded() const;

private:
    struct Result {
        std::shared_ptr<const DecodedGif> picture;
        std::optional<std::string> fault;
    };
    Result decodeHere() const;
    // Keeps `result` unless another one came first; gives the one kept.
    Result keep(Result result);

    const QByteArray bytes_;
    const QSize size_;
    mutable std::mutex mutex_;
    Result kept_;
};

}  // namespace platform
