#include "shooter/Hunt.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "shooter/BestHunters.h"

namespace {

constexpr int kHuntTicks = 60;
constexpr int kPointsPerGhost = 10;
constexpr int kGhostCount = 10;
constexpr const char* kCurrentGhostName = "TheImage";

std::string ghostName(int number)
{
    return "hase" + std::to_string(number);
}

// Draws a place inside the client area for an element of the given size:
// a draw that would let it stick out is pulled back to the edge.
int placeWithin(platform::Random& random, int extent, int size)
{
    const int place = random.below(extent);
    // With an extent of 800 and a size of 100, a draw of 750 would end at 850 and becomes 700. An
    // element larger than the extent gets a negative place.
    return place + size > extent ? extent - size : place;
}

}  // namespace

Hunt::Hunt(platform::Screen& screen, BestHunters& bestHunters)
    : screen_(screen), bestHunters_(bestHunters)
{
}

bool Hunt::running() const
{
    return timer().enabled();
}

void Hunt::start()
{
    element("Panel1").hide();
    element("Label7").hide();
    TimeLeft = kHuntTicks;
    Points = 0;
    label("Label3").setCaption("");
    label("Label4").setCaption("");
    // The ghost of the last hunt gives its name back first, so that any
    // ghost, that one included, can take it again.
    if (platform::PictureElement* previous = currentGhost())
        previous->rename(ghostName(GhostNumber));
    reseed();
    GhostNumber = screen_.platform().random().below(kGhostCount);
    // Remembered so that the first hit already draws a different ghost.
    PreviousGhost = GhostNumber;
    makeCurrent(GhostNumber);
    showButtons(false);
    element("Label1").show();
    // Comes last, so a throw from makeCurrent() or a failed lookup leaves no hunt running.
    timer().setEnabled(true);
}

void Hunt::tick()
{
    // abort() calls in with the timer off and TimeLeft at 0; without this test the display would
    // show -1.
    if (timer().enabled())
        --TimeLeft;
    reseed();
    if (platform::PictureElement* ghost = currentGhost())
        placeCurrentGhost(*ghost);
    label("Label3").setCaption(std::to_string(TimeLeft));
    label("Label4").setCaption(std::to_string(Points));
    if (TimeLeft <= 0)
        gameOver();
}

void Hunt::hit(const platform::MouseEvent& press)
{
    // The pressed element may be any ghost lying over or under the hunted
    // one; only the hunted ghost's picture as shown right now decides.
    platform::PictureElement* ghost = currentGhost();
    // The press is turned into the ghost's own coordinates before the picture is asked. A hidden
    // ghost, as gameOver() and endQuietly() leave it, cannot be hit.
    if (!ghost || !ghost->visible()
        || !ghost->isDrawnPoint(press.screenX - ghost->left(), press.screenY - ghost->top()))
        return;
    timer().setEnabled(false);
    screen_.platform().playSound("shoot1.wav", platform::SoundMode::Interrupting);
    Points += kPointsPerGhost;
    reseed();
    // Has to run before the new draw, because it rebuilds the ghost's own name from GhostNumber.
    sendAway(*ghost);
    // PreviousGhost is the ghost just hit, so after ghost 4 the draws 4, 4, 7 give 7. The loop
    // needs at least two ghosts to end.
    do {
        GhostNumber = screen_.platform().random().below(kGhostCount);
    } while (GhostNumber == PreviousGhost);
    PreviousGhost = GhostNumber;
    makeCurrent(GhostNumber);
    // A full new second from the hit: the next tick shows the new ghost.
    timer().setEnabled(true);
}

void Hunt::abort(int keyCode)
{
    if (keyCode != platform::key::Escape)
        return;
    // Stopping the timer and clearing both counters makes the single tick() below end the hunt
    // through gameOver(), with no points to enter.
    timer().setEnabled(false);
    TimeLeft = 0;
    Points = 0;
    tick();
}

void Hunt::endQuietly()
{
    if (!running())
        return;
    // The ghost keeps the name TheImage here; the next start() gives it its own name back.
    timer().setEnabled(false);
    if (platform::PictureElement* ghost = currentGhost())
        ghost->hide();
    showButtons(true);
    element("Label1").hide();
}

void Hunt::gameOver()
{
    if (platform::PictureElement* ghost = currentGhost())
        ghost->hide();
    // Stopped before the message and the best-hunters entry, so no tick arrives while they are
    // open.
    timer().setEnabled(false);
    element("Label7").show();
    showButtons(true);
    element("Label1").hide();
    // Points come only in tens, so 70 points are 7 ghosts.
    const std::string caught = Points > 0 ? std::to_string(Points / kPointsPerGhost) : "Keine";
    screen_.platform().messageBox(caught + " Gespenster erlegt! Na dann schöne Halloween!");
    bestHunters_.gameOver(Points);
}

void Hunt::placeCurrentGhost(platform::PictureElement& ghost)
{
    ghost.show();
    platform::Random& random = screen_.platform().random();
    const int left = placeWithin(random, screen_.clientWidth(), ghost.width());
    const int top = placeWithin(random, screen_.clientHeight(), ghost.height());
    ghost.moveTo(left, top);
}

void Hunt::sendAway(platform::PictureElement& ghost)
{
    ghost.hide();
    ghost.setAnimate(false);
    ghost.moveTo(screen_.clientWidth() + 10, screen_.clientHeight() + 10);
    ghost.rename(ghostName(GhostNumber));
}

void Hunt::makeCurrent(int ghostNumber)
{
    auto& ghost = screen_.need<platform::PictureElement>(ghostName(ghostNumber));
    ghost.rename(kCurrentGhostName);
    ghost.setAnimate(true);
}

void Hunt::showButtons(bool shown)
{
    for (const char* name : {"Image1", "Image2", "Image3"})
        element(name).setVisible(shown);
}

void Hunt::reseed()
{
    // Called ahead of the draws in start(), tick() and hit(), so each of them draws from a
    // sequence begun at that time of day.
    screen_.platform().random().reseedFromTimeOfDay(screen_.platform().clock());
}

platform::PictureElement* Hunt::currentGhost() const
{
    // Null before the first hunt, when no ghost has taken the name yet; callers test for it.
    return screen_.findAs<platform::PictureElement>(kCurrentGhostName);
}

platform::Element& Hunt::element(const std::string& name) const
{
    return screen_.need(name);
}

platform::Label& Hunt::label(const std::string& name) const
{
    return screen_.need<platform::Label>(name);
}

platform::Timer& Hunt::timer() const
{
    return screen_.need<platform::Timer>("Timer1");
}
