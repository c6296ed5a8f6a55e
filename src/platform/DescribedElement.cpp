/*
 * Turns a table of descriptions into elements of a screen. For each entry the parent panel's name
 * is resolved first, then the type held in the variant selects the matching add method of the
 * screen. Labels and lists hand the panel on, while the other kinds refuse one. An error stops the
 * table at that entry, and the elements added before it stay on the screen.
 */
#include "platform/DescribedElement.h"

#include "platform/Error.h"
#include "platform/Screen.h"

namespace platform {
namespace {

// Joins several lambdas into one callable by inheriting their call operators, so std::visit picks
// one by the spec's type. A kind added to the variant without a lambda here does not compile.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// A null result stands for the screen itself, never for a failed lookup, which throws instead.
Panel* parentOf(const Screen& screen, const DescribedElement& element)
{
    if (element.parentPanel.empty())
        return nullptr;
    Panel* panel = screen.findAs<Panel>(element.parentPanel);
    if (!panel)
        throw Error("The screen " + screen.name() + " has no panel " + element.parentPanel);
    return panel;
}

// A description that puts a picture, button or line into a panel is a slip
// of its author; building it on the screen instead would hide the slip.
void refuseParent(const Screen& screen, const Panel* parent, const std::string& name)
{
    if (parent)
        throw Error("The element " + name + " of the screen " + screen.name()
                    + " cannot sit in a panel");
}

void addDescribedElement(Screen& screen, const DescribedElement& element)
{
    // The lookup precedes the check of the kind. A picture naming an unknown panel is thus
    // reported as a missing panel, and one naming an existing panel as an element that cannot sit
    // there.
    Panel* parent = parentOf(screen, element);
    std::visit(Overloaded{
                   [&](const LabelSpec& spec) { screen.addLabel(spec, parent); },
                   [&](const ListBoxSpec& spec) { screen.addListBox(spec, parent); },
                   [&](const PictureSpec& spec) {
                       refuseParent(screen, parent, spec.name);
                       screen.addPicture(spec);
                   },
                   [&](const PanelSpec& spec) {
                       refuseParent(screen, parent, spec.name);
                       screen.addPanel(spec);
                   },
                   [&](const PushButtonSpec& spec) {
                       refuseParent(screen, parent, spec.name);
                       screen.addPushButton(spec);
                   },
                   [&](const BevelSpec& spec) {
                       refuseParent(screen, parent, spec.name);
                       screen.addBevel(spec);
                   },
                   [&](const TimerSpec& spec) {
                       refuseParent(screen, parent, spec.name);
                       screen.addTimer(spec.name, spec.interval, spec.enabled);
                   },
               },
               element.spec);
}

}  // namespace

void addDescribedElements(Screen& screen, const std::vector<DescribedElement>& description)
{
    for (const DescribedElement& element : description)
        addDescribedElement(screen, element);
}

}  // namespace platform
