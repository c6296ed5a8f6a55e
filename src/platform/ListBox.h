#pragma once
// A list of text lines, optionally kept sorted (alphabetically by the whole
// line, without regard to case, umlauts with their base letters). The user
// may select a line; nothing reacts to that.

#include "platform/Element.h"

#include <memory>
#include <vector>

namespace platform {

struct ListBoxSpec {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Font font;
    Colour background = kBlack;
    int lineHeight = 13;
    bool sorted = false;
    bool border = false;
    // A line too wide for the list is shortened before the first of these
    // characters, so the rest stays in view; none ('\0'): at its end.
    char keepWholeFrom = '\0';
};

class ListBox final : public Element {
public:
    ListBox(Screen& screen, Surface* surface, const ListBoxSpec& spec);
    ~ListBox() override;

    int count() const;
    std::string line(int index) const;
    void addLine(const std::string& text);  // goes to its sorted place when sorted
    void deleteLine(int index);
    void clear();

    // The order the sorted list keeps; exposed so callers can reason about it.
    static bool sortsBefore(const std::string& a, const std::string& b);

private:
    ElementWidget* widget() const override;

    std::unique_ptr<ElementWidget> widget_;  // a list widget
    bool sorted_;
};

}  // namespace platform
