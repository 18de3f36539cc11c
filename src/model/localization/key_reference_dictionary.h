// A dictionary by text keys that is stored as its list of pairs, since the stored form has to keep a key that an
// author wrote twice.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/format.h"

namespace corvane {

template <class T>
struct KeyReferencePair {
    std::string Key;
    T Reference;
};

template <class T>
class KeyReferenceDictionary : public std::map<std::string, T, std::less<>> {
public:
    // The stored form.
    std::vector<KeyReferencePair<T>> List;

    // Makes the list from the dictionary, in its order.
    void OnBeforeSerialize() {
        List.clear();
        for (const auto& [key, reference] : *this) List.push_back({key, reference});
    }

    // Makes the dictionary from the list. A key that comes again is kept as "Key-<its position in the list>", and
    // again so until the name is free. Returns the names that repeated keys were given, in list order.
    std::vector<std::string> OnAfterDeserialize() {
        this->clear();
        std::vector<std::string> renamed;
        for (std::size_t position = 0; const auto& [key, reference] : List) {
            std::string name = key;
            while (this->contains(name)) name = Format("{0}-{1:N0}", name, position);
            if (name != key) renamed.push_back(name);
            this->emplace(std::move(name), reference);
            ++position;
        }
        return renamed;
    }
};

}  // namespace corvane
