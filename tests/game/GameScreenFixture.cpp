/*
 * Runs the real program on a virtual clock and gives the game screen tests their actions and
 * checks. The constructor stores scores and starts the program, onGameScreen runs a test body
 * while the screen is open modally, and TearDown fails the test if the windows that opened were
 * not the ones expected. Answers to windows are queued ahead, so each has to be requested before
 * the press, key or clock advance that opens its window. Texts of answered message boxes gather in
 * `messages`, which finishHunt counts to tell that a hunt ended.
 */
#include "GameScreenFixture.h"

#include "platform/core/ScreenAccess.h"

#include <QFile>

namespace {

// Three stored scores that no hunt of these tests beats, so that the
// best-hunters rule never asks for a name here.
constexpr const char* kSettings =
    "[settings]\r\ninfo=1\r\n[highscores]\r\nHexe=9000\r\nVampir=9000\r\nWerwolf=9000\r\n";

// Leaves out the outermost pixel of the 800 x 600 display on each side: x runs from 1 to 798 and y
// from 1 to 598.
bool inClient(int x, int y)
{
    return x >= 1 && y >= 1 && x < 799 && y < 599;
}

// Takes coordinates within the picture and reads one point beyond them each way, so callers keep x
// and y at least one point inside its edges.
bool neighbourhoodIs(const platform::PictureElement& ghost, int x, int y, bool drawn)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (ghost.isDrawnPoint(x + dx, y + dy) != drawn)
                return false;
        }
    }
    return true;
}

}  // namespace

// The file has to be written before h.start(), so that the scores are in place when the program
// comes up.
GameScreenTest::GameScreenTest(HarnessOptions options) : h(std::move(options))
{
    QFile file(h.dataPac());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(kSettings);
    file.close();
    h.start();
}

// Checks both directions: windows that opened without a queued answer, and queued answers that no
// window used up.
void GameScreenTest::TearDown()
{
    for (const platform::ModalInfo& window : h.unanswered())
        ADD_FAILURE() << "a window opened that the test did not expect: \""
                      << window.caption.toStdString() << "\", \"" << window.text.toStdString() << '"';
    EXPECT_EQ(h.pendingAnswers(), 0) << "a window the test expected did not open";
}

// The answer is queued first because showModal returns only once the screen has closed; the body
// runs inside that call.
void GameScreenTest::onGameScreen(const std::function<void()>& body)
{
    h.answerNext([body](platform::ModalInfo& screen) {
        body();
        screen.reject();
    });
    form().showModal();
}

// Throws instead of returning null, so callers can use the reference unchecked and a misspelt name
// ends the test with that name in the message.
platform::Element& GameScreenTest::element(const std::string& name)
{
    platform::Element* found = form().find(name);
    if (!found)
        throw std::runtime_error("no element " + name);
    return *found;
}

// Null while no element bears the name, as on the first opening before any hunt.
platform::PictureElement* GameScreenTest::currentGhost()
{
    return form().findAs<platform::PictureElement>("TheImage");
}

std::string GameScreenTest::caption(const std::string& labelName)
{
    return dynamic_cast<platform::Label&>(element(labelName)).caption();
}

// For Image2 at 299, 514 with size 189 x 44 the press lands at 299 + 94 = 393 and 514 + 22 = 536.
void GameScreenTest::pressButton(const std::string& name, Qt::MouseButton button)
{
    const platform::Element& e = element(name);
    h.press(e.left() + e.width() / 2, e.top() + e.height() / 2, button);
    h.release(e.left() + e.width() / 2, e.top() + e.height() / 2, button);
}

void GameScreenTest::expectMessage()
{
    h.answerNext([this](platform::ModalInfo& box) {
        EXPECT_EQ(box.kind, platform::ModalKind::MessageBox);
        EXPECT_EQ(box.caption, "Wiebold's Halloween");
        messages.push_back(box.text.toStdString());
        box.accept();
    });
}

// Tries every second point, starting one in from the edge. A ghost 53 high is tried at y 1, 3 and
// so on to 51, so the neighbours up to 52 still exist. Both corners of the neighbourhood must lie
// in the client area too.
std::optional<QPoint> GameScreenTest::pointOn(const platform::PictureElement& ghost, bool drawn)
{
    for (int y = 1; y + 1 < ghost.height(); y += 2) {
        for (int x = 1; x + 1 < ghost.width(); x += 2) {
            const QPoint at(ghost.left() + x, ghost.top() + y);
            if (inClient(at.x() - 1, at.y() - 1) && inClient(at.x() + 1, at.y() + 1)
                && neighbourhoodIs(ghost, x, y, drawn))
                return at;
        }
    }
    return std::nullopt;
}

bool GameScreenTest::hitCurrentGhost()
{
    platform::PictureElement* ghost = currentGhost();
    const std::optional<QPoint> at = ghost ? pointOn(*ghost, true) : std::nullopt;
    if (!at)
        return false;
    h.press(at->x(), at->y());
    h.release(at->x(), at->y());
    return true;
}

// Being visible is not enough: ghosts waiting to the right of the display are visible as well, so
// a drawn point must fall within 800 x 600.
bool GameScreenTest::anyGhostSeen()
{
    for (const auto& e : platform::ScreenAccess::elements(form())) {
        const auto* ghost = dynamic_cast<const platform::PictureElement*>(e.get());
        const bool isGhost = e->name() == "TheImage" || e->name().rfind("hase", 0) == 0;
        if (!ghost || !isGhost || !ghost->visible())
            continue;
        for (int y = 0; y < ghost->height(); ++y) {
            for (int x = 0; x < ghost->width(); ++x) {
                const int sx = ghost->left() + x;
                const int sy = ghost->top() + y;
                if (sx >= 0 && sy >= 0 && sx < 800 && sy < 600 && ghost->isDrawnPoint(x, y))
                    return true;
            }
        }
    }
    return false;
}

bool GameScreenTest::timerOn()
{
    return element("Timer1").enabled();
}

void GameScreenTest::escape()
{
    expectMessage();
    h.key(Qt::Key_Escape);
}

// The time left is read at the call, so this works at any stage of a hunt: with 5 left the clock
// moves 5000 ms. The answer is queued before the clock moves, and exactly one new message must
// arrive.
void GameScreenTest::finishHunt()
{
    const size_t before = messages.size();
    expectMessage();
    h.advance(hunt().TimeLeft * 1000);
    ASSERT_EQ(messages.size(), before + 1) << "the hunt did not end when its time was up";
}

// On success the hunt is still running, and the caller has to end it. The hitting stops once
// TimeLeft is down to 2, so that finishHunt still finds a hunt to run out.
void GameScreenTest::startHuntWithGhost(int number)
{
    // Each hit brings on another ghost drawn afresh; within a few hunts any
    // wanted one turns up.
    for (int hunt = 0; hunt < 20; ++hunt) {
        pressButton("Image2");
        while (this->hunt().GhostNumber != number && this->hunt().TimeLeft > 2) {
            h.advance(1000);
            ASSERT_TRUE(hitCurrentGhost());
        }
        if (this->hunt().GhostNumber == number)
            return;
        finishHunt();
    }
    FAIL() << "hase" << number << " never came on";
}

// Counts from the start of the program, so a test interested in one press compares the counts
// before and after it.
int GameScreenTest::shots()
{
    int count = 0;
    for (const auto& [name, mode] : h.surroundings().soundRequests) {
        if (name != "shoot1.wav")
            continue;
        EXPECT_EQ(mode, platform::SoundMode::Interrupting);
        ++count;
    }
    return count;
}

void GameScreenTest::expectGhostNamesWhole()
{
    ASSERT_NE(currentGhost(), nullptr);
    for (int number = 0; number <= 9; ++number) {
        const bool present = form().find("hase" + std::to_string(number)) != nullptr;
        // With ghost 3 current, hase3 must be missing and the other nine present.
        EXPECT_EQ(present, number != hunt().GhostNumber) << "hase" << number;
    }
}
