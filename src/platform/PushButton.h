#pragma once
// A push button. The default button also takes Enter, the cancel button
// Escape, in the window that holds it; both run onClick.

#include "platform/Element.h"

#include <memory>

namespace platform {

struct PushButtonSpec {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 75;
    int height = 25;
    std::string caption;
    bool isDefault = false;
    bool isCancel = false;
};

class PushButton final : public Element {
public:
    PushButton(Screen& screen, Surface* surface, const PushButtonSpec& spec);
    ~PushButton() override;

    bool isDefault() const { return default_; }
    bool isCancel() const { return cancel_; }

private:
    ElementWidget* widget() const override;

    std::unique_ptr<ElementWidget> button_;
    bool default_;
    bool cancel_;
};

}  // namespace platform
