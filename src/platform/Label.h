#pragma once
// A text label. With autoSize it sizes itself to its caption and keeps its left
// edge; with wordWrap it wraps the caption into its width and grows in height.

#include "platform/Element.h"

#include <optional>

namespace platform {

class Panel;

struct LabelSpec {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;   // used as the wrapping width, or when autoSize is off
    int height = 0;  // used when autoSize is off
    std::string caption;
    Font font;
    std::optional<Colour> background;  // none: no background of its own
    bool autoSize = true;
    bool wordWrap = false;
    bool visible = true;
    Cursor cursor = Cursor::Standard;
};

class Label final : public Element {
public:
    Label(Screen& screen, Surface* surface, const LabelSpec& spec);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

private:
    void paint(Canvas& canvas) const override;
    void settleSize() const override;
    void fitToText();

    std::string caption_;
    Font font_;
    std::optional<Colour> background_;
    bool autoSize_;
    bool wordWrap_;
    int wrapWidth_;
    mutable bool measurePending_ = false;
};

}  // namespace platform
