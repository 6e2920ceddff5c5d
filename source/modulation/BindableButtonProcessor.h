#pragma once

#include "modulation/BindableProcessor.h"

namespace Corvanta
{
/** The parameters of a modulatable toggle. Hosts store and automate them; they take no part in the sound. */
class BindableButtonProcessor : private BindableProcessor
{
public:
    explicit BindableButtonProcessor (BindableIds controlIds) : BindableProcessor (std::move (controlIds)) {}

    void addParameters (ParameterList& list) const
    {
        const auto prefix = namePrefix();

        list.addInt (ids.value(), prefix + ParameterNames::controlName (ids.valueSuffix), 1, 0, Automatable::yes);
        addSlotParameters (list, prefix);
    }
};
} // namespace Corvanta
