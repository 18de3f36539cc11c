// Sorting that leaves equal records in their order. The standard library's own uses deprecated calls here.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace corvane {

// Ascending by the key, which is a function or a pointer to a member.
template <class T, class Key>
void StableSort(std::vector<T>& records, Key key) {
    std::vector<std::pair<std::remove_cvref_t<std::invoke_result_t<Key, T&>>, std::size_t>> order;
    order.reserve(records.size());
    for (T& record : records) order.emplace_back(std::invoke(key, record), order.size());
    std::ranges::sort(order);

    std::vector<T> sorted;
    sorted.reserve(records.size());
    for (const auto& place : order) sorted.push_back(std::move(records[place.second]));
    records = std::move(sorted);
}

}  // namespace corvane
