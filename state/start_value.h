// A global put back to its start-up value, its padding bytes included: copied
// whole from a constant made as static storage starts out (padding zero), so
// a reset leaves the very bytes of a fresh program. An assignment from a
// temporary may carry stray padding along.
#pragma once

#include <cstring>
#include <type_traits>

namespace zalt {

template <class T>
void restoreStartValue(T& global) {
    static_assert(std::is_trivially_copyable_v<T>);
    static constexpr T START{};
    std::memcpy(static_cast<void*>(&global), &START, sizeof(T));
}

}  // namespace zalt
