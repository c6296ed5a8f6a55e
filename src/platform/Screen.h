#pragma once
// A screen: a window of the display with exactly one instance, an ordered set
// of named elements and up to four steps (create, show, close, key) that the
// frame runs. Screens are created hidden at start-up and live until the end.

#include "platform/Bevel.h"
#include "platform/Element.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/PictureElement.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Platform;
class ScreenWindow;

class Screen {
public:
    enum class Style {
        FullScreen,  // borderless, the whole window is client area
        Dialog,      // a frame with title bar, caption and close box
    };

    struct Options {
        std::string name;
        Style style = Style::FullScreen;
        std::string caption;
        Colour background = kBlack;
        int clientWidth = 800;
        int clientHeight = 600;
        bool centreOnFirstShow = true;
        // The window's own icon, a picture of the program ("icons/kalender.png");
        // empty: the program's icon.
        std::string icon;
        // Size limits of the whole window, frame included; 0: no limit.
        int maxWidth = 0;
        int maxHeight = 0;
    };

    struct Steps {
        std::function<void()> create;
        std::function<void()> show;        // before the screen becomes visible
        std::function<void()> close;
        std::function<void(int)> keyDown;  // sees every key before the elements
    };

    Screen(Platform& platform, const Options& options);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen();

    const std::string& name() const { return options_.name; }
    const std::string& caption() const { return options_.caption; }
    Platform& platform() const { return platform_; }
    void setSteps(Steps steps) { steps_ = std::move(steps); }

    // --- elements, in drawing order; a later one lies over the earlier ones ---
    Label& addLabel(const LabelSpec& spec, Panel* parent = nullptr);
    PictureElement& addPicture(const PictureSpec& spec);
    ListBox& addListBox(const ListBoxSpec& spec, Panel* parent = nullptr);
    Panel& addPanel(const PanelSpec& spec);
    PushButton& addPushButton(const PushButtonSpec& spec);
    Bevel& addBevel(const BevelSpec& spec);
    Timer& addTimer(const std::string& name, Millis interval, bool enabled);

    // Finds an element by name without regard to case; nullptr when none has it.
    Element* find(std::string_view name) const;
    template <class T>
    T* findAs(std::string_view name) const { return dynamic_cast<T*>(find(name)); }
    // An element the screen's own description gives: one missing, or of
    // another kind, is a fault of that description, raised as an Error.
    template <class T = Element>
    T& need(std::string_view name) const
    {
        if (T* found = findAs<T>(name))
            return *found;
        throwMissing(name);
    }

    // --- place and size, in display coordinates; the client area excludes the frame ---
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    int clientWidth() const;
    int clientHeight() const;
    void setBounds(int left, int top, int width, int height);

    // --- the frame's operations ---
    // Runs the create step; an error in it is reported and creation goes on.
    void runCreateStep();
    // Shows the screen modally and returns when it has closed.
    void showModal();
    // Modal: the close becomes pending and happens after the current event.
    // Otherwise: runs the close step, then ends the program (main window) or hides.
    void close();
    bool isShowing() const;

private:
    friend class ScreenAccess;  // the platform's own pieces, behind it
    void renameElement(Element& element, const std::string& newName);
    void deliverKey(int keyCode);
    void runShowStep();
    void runCloseStep();
    void applyFirstShowPosition();

    template <class T, class... Args>
    T& adopt(Args&&... args);
    Surface* surfaceFor(Panel* parent) const;
    [[noreturn]] void throwMissing(std::string_view name) const;
    void checkNameIsFree(const std::string& name, const Element* except) const;

    Platform& platform_;
    Options options_;
    Steps steps_;
    std::unique_ptr<ScreenWindow> window_;
    std::vector<std::unique_ptr<Element>> elements_;
    bool shownBefore_ = false;
    bool modal_ = false;
    bool closePending_ = false;
};

}  // namespace platform
