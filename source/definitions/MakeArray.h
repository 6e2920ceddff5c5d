#pragma once

#include <array>
#include <utility>

namespace Corvanta
{
/** Builds an array from make (0), make (1), ..., also of elements that cannot be moved. */
template <std::size_t size, typename Make>
auto makeArray (Make make)
{
    return [&]<std::size_t... index> (std::index_sequence<index...>)
    {
        return std::array<decltype (make (std::size_t {})), size> { make (index)... };
    }
    (std::make_index_sequence<size>());
}
} // namespace Corvanta
