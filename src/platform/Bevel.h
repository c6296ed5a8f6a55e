#pragma once
// An etched horizontal line along the top edge of its rectangle.

#include "platform/Element.h"

namespace platform {

struct BevelSpec {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Bevel final : public Element {
public:
    Bevel(Screen& screen, Surface* surface, const BevelSpec& spec);

private:
    void paint(Canvas& canvas) const override;
};

}  // namespace platform
