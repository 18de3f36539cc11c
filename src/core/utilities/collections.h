// Operations on maps and lists that several areas share.
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

namespace DictionaryExtensions {

template <typename Map>
void AddOrReplace(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

// Appends to the key's list, which comes into being if need be.
template <typename MapOfLists>
void AdditivelyAdd(MapOfLists& map, const typename MapOfLists::key_type& key,
                   typename MapOfLists::mapped_type::value_type value) {
    map[key].push_back(std::move(value));
}

// Appends each list of `source` to the list of the same key in `target`.
template <typename MapOfLists>
void MergeDictionaries(MapOfLists& target, const MapOfLists& source) {
    for (const auto& [key, items] : source) {
        auto& list = target[key];
        list.insert(list.end(), items.begin(), items.end());
    }
}

// Unlike operator[], adds nothing to the map.
template <typename Map>
typename Map::mapped_type TryGetValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? typename Map::mapped_type{} : entry->second;
}

}  // namespace DictionaryExtensions

namespace EnumerableExtensions {

// Consecutive runs of `batchSize` items; the last holds the rest.
template <typename T>
std::vector<std::vector<T>> Batch(const std::vector<T>& source, int batchSize) {
    if (batchSize <= 0) throw std::out_of_range("batchSize");
    std::vector<std::vector<T>> batches;
    for (auto first = source.begin(); first != source.end();) {
        const auto last = std::ranges::next(first, batchSize, source.end());
        batches.emplace_back(first, last);
        first = last;
    }
    return batches;
}

}  // namespace EnumerableExtensions

namespace ArrayExtensions {

// The index of the first element that occurs within `text`, or -1.
inline int GetIndexOfElementContainedIn(std::span<const std::string> elements, std::string_view text) {
    const auto found = std::ranges::find_if(
        elements, [&](const std::string& element) { return text.find(element) != std::string_view::npos; });
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

}  // namespace ArrayExtensions
}  // namespace corvane
