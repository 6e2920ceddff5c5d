#pragma once

namespace Corvanta
{
/** Lets something happen only now and then: whenever more than `limit` blocks have been counted. */
struct RefreshDivider
{
    bool isDue() noexcept
    {
        if (refreshCounter++ <= limit)
            return false;

        refreshCounter = 0;
        return true;
    }

    int limit;
    int refreshCounter = 0;
};
} // namespace Corvanta
