#pragma once
// The calendar as data: its window and its 21 elements from the bottom to the
// top, with places, pictures, cursor, hint, font and start states. The day
// pictures lie scattered over the screen in no order of days; the door sits
// between GIFImage13 and GIFImage30. Handlers are wired by the screen itself.

#include "platform/DescribedElement.h"
#include "platform/Screen.h"

#include <vector>

class KalenderDescription {
public:
    static platform::Screen::Options window();
    static std::vector<platform::DescribedElement> elements();
};
