#pragma once
// The info dialog as it is laid out, in client coordinates: its texts and
// links, the line under the notice and the Ok button, in that order.

#include "platform/Bevel.h"
#include "platform/Label.h"
#include "platform/PushButton.h"

#include <vector>

namespace form2 {

inline constexpr platform::Colour kLinkBlue{0, 0, 255};

std::vector<platform::LabelSpec> labels();
platform::BevelSpec bevel();
platform::PushButtonSpec okButton();

}  // namespace form2
