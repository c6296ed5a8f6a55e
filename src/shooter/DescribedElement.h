#pragma once
// One element of a screen description: the settings of whichever kind it is and,
// for the children of a panel, the panel's name. A screen adds the elements of
// its description in their order, which is also their drawing order.

#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/PictureElement.h"

#include <string>
#include <variant>

struct TimerSpec {
    std::string name;
    platform::Millis interval = 1000;
    bool enabled = true;
};

struct DescribedElement {
    std::variant<platform::LabelSpec, platform::PictureSpec, platform::PanelSpec,
                 platform::ListBoxSpec, TimerSpec>
        spec;
    std::string parentPanel;  // empty: the screen itself
};
