/*
 * Keeps the keys sorted and unique, which the binary search in Contains depends on.
 */
#include "model/localization/localization_key_store.h"

#include <algorithm>

namespace corvane {

bool LocalizationKeyStore::AddKey(const std::string& key) {
    if (key.empty() || Contains(key)) return false;
    // Inserting at the upper bound preserves the order without sorting again.
    keys.insert(std::ranges::upper_bound(keys, key), key);
    return true;
}

bool LocalizationKeyStore::Contains(const std::string& key) const {
    return std::ranges::binary_search(keys, key);
}

}  // namespace corvane
