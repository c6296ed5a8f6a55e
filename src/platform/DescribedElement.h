#pragma once
// One element of a screen description: the settings of whichever kind it is
// and, for the labels and lists inside a panel, the panel's name. Every screen
// is described as a table of these; addDescribedElements builds the table in
// its order, which is also the drawing order (a later element lies over the
// earlier ones). Handlers are wired by the screen itself, by element name.

#include "platform/Bevel.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/PictureElement.h"
#include "platform/PushButton.h"

#include <string>
#include <variant>
#include <vector>

namespace platform {

class Screen;

struct TimerSpec {
    std::string name;
    Millis interval = 1000;
    bool enabled = true;
};

struct DescribedElement {
    std::variant<LabelSpec, PictureSpec, PanelSpec, ListBoxSpec, PushButtonSpec, BevelSpec,
                 TimerSpec>
        spec;
    std::string parentPanel;  // empty: the screen itself; only labels and lists go in panels
};

// Adds every described element to `screen`, in order. A panel must come
// before its children. Raises platform::Error for a parent panel that the
// screen does not hold, or for a kind of element that cannot sit in a panel.
void addDescribedElements(Screen& screen, const std::vector<DescribedElement>& description);

}  // namespace platform
