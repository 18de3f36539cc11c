// The closed list of component types that a template may name. Content can do nothing but combine these.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class ComponentRegistry final {
public:
    template <class T>
    void Add(std::string typeName) {
        factories[std::move(typeName)] = [] { return std::make_unique<T>(); };
    }

    // Null for a type that is not listed.
    std::unique_ptr<Component> Create(const std::string& typeName) const {
        const auto factory = factories.find(typeName);
        return factory == factories.end() ? nullptr : factory->second();
    }

    std::vector<std::string> TypeNames() const {
        std::vector<std::string> names;
        names.reserve(factories.size());
        for (const auto& [name, factory] : factories) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, std::function<std::unique_ptr<Component>()>> factories;
};

}  // namespace corvane
