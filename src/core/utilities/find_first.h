// Looks a record up in a list.
#pragma once

#include <algorithm>
#include <functional>

namespace corvane {

// The first record that satisfies the test, or null.
template <class List, class Test>
auto* FindFirst(List& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? nullptr : &*found;
}

// The first record whose field has that value, or null.
template <class List, class Field, class Value>
auto* FindFirst(List& records, Field field, const Value& value) {
    return FindFirst(records, [&](const auto& record) { return std::invoke(field, record) == value; });
}

}  // namespace corvane
