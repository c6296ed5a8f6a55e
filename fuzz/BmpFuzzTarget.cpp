// Any bytes at all, as a BMP picture: the decoder either refuses them with
// platform::Error or hands over an opaque picture of the size the file gives.

#include "platform/Error.h"
#include "platform/picture/BmpDecoder.h"

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    try {
        const QImage picture = platform::BmpDecoder::decode(bytes);
        if (picture.isNull() || picture.hasAlphaChannel())
            __builtin_trap();
    } catch (const platform::Error&) {
    }
    return 0;
}
