/*
 * Holds a screen's window and owns its elements. The add methods pick a surface and go through
 * adopt, which builds the element, checks its name and stores it. The create, show, close and key
 * steps are optional functions run through the frame's guard. Closing takes one of three ways: a
 * request to the frame for a modal screen, the end of the program for the main window, hiding for
 * others.
 */
#include "platform/Screen.h"

#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/core/Convert.h"
#include "platform/core/ElementAccess.h"
#include "platform/core/ScreenFrame.h"
#include "platform/display/Surface.h"
#include "platform/windows/ScreenWindow.h"

#include <QIcon>
#include <QString>

namespace platform {
namespace {

// Decodes both names as UTF-8 first, so that case is ignored for letters such as "Ä" and "ä" too,
// not just for ASCII.
bool sameName(std::string_view a, std::string_view b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive)
        == 0;
}

}  // namespace

Screen::Screen(Platform& platform, const Options& options) : platform_(platform), options_(options)
{
    window_ = std::make_unique<ScreenWindow>(*this, frame::display(platform),
                                             options.style == Style::Dialog,
                                             toQString(options.caption), toQColor(options.background));
    if (!options.icon.empty()) {
        const QString path = QStringLiteral(":/pictures/") + toQString(options.icon);
        window_->setWindowIcon(QIcon(path));
    }
    // A maximum of 0 or less means no limit in that direction, for which Qt has its own largest
    // value.
    window_->setMaximumSize(options.maxWidth > 0 ? options.maxWidth : QWIDGETSIZE_MAX,
                            options.maxHeight > 0 ? options.maxHeight : QWIDGETSIZE_MAX);
    window_->setClientSize(QSize(options.clientWidth, options.clientHeight));
}

Screen::~Screen()
{
    elements_.clear();  // before the window whose widgets they hold
}

// The name is checked before the element is stored, so a clash throws and leaves the list as it
// was. The temporary owner then destroys the new element.
template <class T, class... Args>
T& Screen::adopt(Args&&... args)
{
    auto element = std::make_unique<T>(std::forward<Args>(args)...);
    checkNameIsFree(element->name(), element.get());
    // Taken before the move; it stays valid as the list grows, because the element itself stays
    // where it is on the heap.
    T& result = *element;
    elements_.push_back(std::move(element));
    return result;
}

// Without a parent panel, the element goes on the screen's own surface.
Surface* Screen::surfaceFor(Panel* parent) const
{
    return parent ? ElementAccess::childSurface(*parent) : &window_->surface();
}

Label& Screen::addLabel(const LabelSpec& spec, Panel* parent)
{
    return adopt<Label>(*this, surfaceFor(parent), spec);
}

PictureElement& Screen::addPicture(const PictureSpec& spec)
{
    return adopt<PictureElement>(*this, surfaceFor(nullptr), spec);
}

ListBox& Screen::addListBox(const ListBoxSpec& spec, Panel* parent)
{
    return adopt<ListBox>(*this, surfaceFor(parent), spec);
}

Panel& Screen::addPanel(const PanelSpec& spec)
{
    return adopt<Panel>(*this, surfaceFor(nullptr), spec);
}

PushButton& Screen::addPushButton(const PushButtonSpec& spec)
{
    return adopt<PushButton>(*this, surfaceFor(nullptr), spec);
}

Bevel& Screen::addBevel(const BevelSpec& spec)
{
    return adopt<Bevel>(*this, surfaceFor(nullptr), spec);
}

Timer& Screen::addTimer(const std::string& name, Millis interval, bool enabled)
{
    return adopt<Timer>(*this, name, interval, enabled);
}

// Walks the elements in the order they were added and ignores case; gives null when none matches.
Element* Screen::find(std::string_view name) const
{
    for (const auto& element : elements_) {
        if (sameName(element->name(), name))
            return element.get();
    }
    return nullptr;
}

void Screen::throwMissing(std::string_view name) const
{
    throw Error("The screen " + options_.name + " has no " + std::string(name));
}

// The excepted element may keep its own name, so renaming "Hase" to "hase" is allowed.
void Screen::checkNameIsFree(const std::string& name, const Element* except) const
{
    for (const auto& element : elements_) {
        if (element.get() != except && sameName(element->name(), name))
            throw Error(formatError("A component named %s already exists", name));
    }
}

void Screen::renameElement(Element& element, const std::string& newName)
{
    // Checked before the assignment, so a refused rename leaves the old name in place.
    checkNameIsFree(newName, &element);
    element.name_ = newName;
}

int Screen::left() const { return window_->x(); }
int Screen::top() const { return window_->y(); }
int Screen::width() const { return window_->width(); }
int Screen::height() const { return window_->height(); }
int Screen::clientWidth() const { return window_->clientSize().width(); }
int Screen::clientHeight() const { return window_->clientSize().height(); }

void Screen::setBounds(int left, int top, int width, int height)
{
    window_->setGeometry(left, top, width, height);
    // The client area is laid out second, because clientRect() is to be read from the window with
    // its new size.
    window_->client()->setGeometry(window_->clientRect());
}

void Screen::runCreateStep()
{
    // A step that was not set is skipped, as calling an empty std::function would throw.
    if (steps_.create)
        frame::runGuarded(platform_, steps_.create);
}

void Screen::runShowStep()
{
    if (steps_.show)
        frame::runGuarded(platform_, steps_.show);
}

void Screen::runCloseStep()
{
    if (steps_.close)
        frame::runGuarded(platform_, steps_.close);
}

void Screen::deliverKey(int keyCode)
{
    // The guard takes a function without arguments, so the key code is bound in a lambda. It
    // captures by reference and must therefore run before this method returns.
    if (steps_.keyDown)
        frame::runGuarded(platform_, [&] { steps_.keyDown(keyCode); });
}

void Screen::applyFirstShowPosition()
{
    // The exchange comes first, so the first call marks the screen as shown even when it is not to
    // be centred. The first call reads false and goes on to the option; each later one reads true
    // and leaves the position alone.
    if (std::exchange(shownBefore_, true) || !options_.centreOnFirstShow)
        return;
    window_->centreOnDisplay();
}

void Screen::showModal()
{
    frame::showModal(platform_, *this);
}

void Screen::close()
{
    // A modal screen is not closed here: the request goes to the frame and this method returns
    // without running the close step itself.
    if (modal_) {
        frame::requestPendingClose(platform_, *this);
        return;
    }
    // Runs while the window is still up, before the program is told to quit or the window is
    // hidden.
    runCloseStep();
    if (frame::mainWindow(platform_) == this)
        platform_.quit();
    else
        window_->hide();
    frame::refreshPointerShape(platform_);
}

bool Screen::isShowing() const
{
    // Asks for the window's own hidden flag; isVisible() would also be false while a parent widget
    // is not shown.
    return !window_->isHidden();
}

}  // namespace platform
