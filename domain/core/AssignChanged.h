#pragma once

namespace kv {

// Stores value in field when it differs; true when it did. Setters write through only on change.
template <typename T> bool assignChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace kv
