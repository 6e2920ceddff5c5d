#pragma once

#include <juce_core/juce_core.h>

#include <span>

namespace Corvanta
{
/** One group of an inlet's types. A type's flat index counts through the families in order. */
struct TypeFamily
{
    const char* title;
    std::span<const char* const> names;
};

inline juce::StringArray getAllTypeNames (std::span<const TypeFamily> families)
{
    juce::StringArray names;

    for (const auto& family : families)
        for (const auto* name : family.names)
            names.add (name);

    return names;
}
} // namespace Corvanta
