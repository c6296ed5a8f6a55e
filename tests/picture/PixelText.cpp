/*
 * Translates between rows of letters and pictures: letters become palette indices for a test
 * frame, and a canvas is read back into letters. Both directions rest on the letter list and
 * colours() having the same order, so a change to one needs the same change in the other.
 */
#include "PixelText.h"

#include <stdexcept>

namespace testing_support {
namespace {

constexpr char letters[] = "RGBW";

std::uint8_t indexOf(char letter)
{
    // The bound of 4 leaves out the string's terminating zero.
    for (std::uint8_t i = 0; i < 4; ++i)
        if (letters[i] == letter)
            return i;
    throw std::invalid_argument(std::string("PixelText: no colour named ") + letter);
}

}  // namespace

std::vector<QRgb> PixelText::colours()
{
    return {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
}

TestFrame PixelText::frame(QRect rect, const std::string& rows, int disposal, char transparent,
                           int delay)
{
    TestFrame frame;
    frame.rect = rect;
    frame.disposal = disposal;
    frame.delay = delay;
    frame.transparentIndex = transparent ? indexOf(transparent) : -1;
    // Slashes are skipped and only the total is checked: "RRGG/BBWW" gives 8 indices for a 4 x 2
    // rectangle.
    for (const char letter : rows)
        if (letter != '/')
            frame.pixels.push_back(indexOf(letter));
    if (frame.pixels.size() != static_cast<std::size_t>(rect.width() * rect.height()))
        throw std::invalid_argument("PixelText: rows do not fill the rectangle");
    return frame;
}

std::string PixelText::of(const QImage& canvas)
{
    const std::vector<QRgb> known = colours();
    std::string text;
    for (int y = 0; y < canvas.height(); ++y) {
        if (y > 0)
            text += '/';
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb point = canvas.pixel(x, y);
            // Any colour with zero alpha reads as a dot. The other comparisons include alpha, so
            // half-transparent red gives a question mark.
            char letter = qAlpha(point) == 0 ? '.' : point == qRgb(0, 0, 0) ? 'K' : '?';
            for (std::size_t i = 0; i < known.size(); ++i)
                if (point == known[i])
                    letter = letters[i];
            text += letter;
        }
    }
    return text;
}

}  // namespace testing_support
