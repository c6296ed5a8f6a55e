#pragma once
// A panel: a window of its own inside the screen, above every drawn element,
// holding child elements that it clips to its area.

#include "platform/Element.h"

#include <memory>

namespace platform {

struct PanelSpec {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Colour background = kBlack;
    bool visible = true;
};

class Panel final : public Element {
public:
    Panel(Screen& screen, Surface* parentSurface, const PanelSpec& spec);
    ~Panel() override;

private:
    friend class ElementAccess;  // the platform's own pieces, behind it
    ElementWidget* widget() const override;

    Surface* childSurface_;
    std::unique_ptr<ElementWidget> widget_;
};

}  // namespace platform
