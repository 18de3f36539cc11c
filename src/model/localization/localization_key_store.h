// Every key of one store, in ascending order: the keys that a show's content refers to.
#pragma once

#include <string>
#include <vector>

namespace corvane {

class LocalizationKeyStore final {
public:
    // False for an empty key and for one that is there already.
    bool AddKey(const std::string& key);
    bool Contains(const std::string& key) const;

    const std::vector<std::string>& Keys() const { return keys; }

private:
    std::vector<std::string> keys;
};

}  // namespace corvane
