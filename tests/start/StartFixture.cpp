/*
 * Turns element names and draw patterns into seeds, display positions and presses, and measures
 * grabbed pictures. Positions build on clientOrigin: centreOf adds the element's place to it, and
 * pressStartButton presses at that centre after queuing the answer for the window the press opens.
 * The picture helpers ignore alpha and count any other colour than black as lit.
 */
#include "StartFixture.h"

#include "platform/Random.h"
#include "start/TStartForm.h"

// Tries seeds from 1 upwards, each with a fresh Random, and returns the first that fits; a pattern
// no seed meets would keep it searching. "F.3" asks for 8 or 9, then 0 to 7, then 3.
std::uint32_t seedForDraws(const std::string& pattern)
{
    for (std::uint32_t seed = 1;; ++seed) {
        platform::Random random;
        random.seed(seed);
        bool fits = true;
        for (const char wanted : pattern) {
            const int draw = random.below(10);
            if (wanted == 'F' || wanted == '.')
                fits = fits && ((draw >= 8) == (wanted == 'F'));
            else
                fits = fits && draw == wanted - '0';
        }
        if (fits)
            return seed;
    }
}

// The side border is half the difference in width and is taken to be as thick at the bottom; the
// rest of the height is above the client. Frame 375 by 185 with client 369 by 163: border 3,
// origin 3 right and 19 down.
QPoint clientOrigin(const platform::Screen& screen)
{
    return {screen.left() + (screen.width() - screen.clientWidth()) / 2,
            screen.top() + screen.height() - screen.clientHeight() - (screen.width() - screen.clientWidth()) / 2};
}

QPoint centreOf(const platform::Screen& screen, const std::string& element)
{
    const platform::Element* found = screen.find(element);
    EXPECT_NE(found, nullptr) << element;
    if (!found)
        return {};
    return clientOrigin(screen) + QPoint(found->left() + found->width() / 2, found->top() + found->height() / 2);
}

QRect windowRect(const platform::Screen& screen)
{
    return {screen.left(), screen.top(), screen.width(), screen.height()};
}

void pressStartButton(ProgramHarness& h, const std::string& button,
                      std::function<void(platform::ModalInfo&)> answer)
{
    const QPoint at = centreOf(*h.program().StartForm, button);
    h.answerNext([&h, at, answer = std::move(answer)](platform::ModalInfo& modal) {
        h.release(at.x(), at.y());
        answer(modal);
    });
    h.press(at.x(), at.y());
}

platform::PictureElement& lightningOf(Program& program)
{
    return *program.StartForm->findAs<platform::PictureElement>("GIFImage6");
}

int litPoints(const QImage& display, const QRect& area)
{
    int lit = 0;
    const QRect inside = area.intersected(display.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            lit += (display.pixel(x, y) & 0xffffff) != 0;
    return lit;
}

bool blackOutside(const QImage& display, const QRect& keep)
{
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            if (!keep.contains(x, y) && (display.pixel(x, y) & 0xffffff) != 0)
                return false;
    return true;
}
