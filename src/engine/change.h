#pragma once

#include <cmath>
#include <utility>

namespace engine {

// Stores a new value and tells whether it differed, so setters emit only real changes.
template <class T, class U> bool assignIfChanged(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    return true;
}

} // namespace engine
