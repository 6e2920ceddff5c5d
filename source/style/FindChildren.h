#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** Every component of the type below the parent, in the order of the children, not looking inside a match. */
template <typename Child>
juce::Array<Child*> findChildren (juce::Component& parent)
{
    juce::Array<Child*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* wanted = dynamic_cast<Child*> (child))
            found.add (wanted);
        else
            found.addArray (findChildren<Child> (*child));
    }

    return found;
}
} // namespace Corvanta
