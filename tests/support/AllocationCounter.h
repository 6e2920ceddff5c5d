#pragma once

#include <functional>

namespace Corvanta::Testing
{
/** How often this thread calls malloc or its relatives while the function runs. JUCE calls them directly. */
int countAllocations (const std::function<void()>&);
} // namespace Corvanta::Testing
