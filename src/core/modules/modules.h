// Finds plug-ins by their base type. A plug-in announces itself with a registration at namespace scope:
//     const Modules::Registration<PaintPlugin, MetallicPaint> metallicPaint;
#pragma once

#include <concepts>
#include <memory>
#include <vector>

namespace corvane {

// Marks the base type of a kind of plug-in.
class IQuillPlugin {
public:
    virtual ~IQuillPlugin() = default;
};

namespace Modules {

template <typename Base>
inline constinit std::vector<std::unique_ptr<Base> (*)()> Factories;

template <std::derived_from<IQuillPlugin> Base, std::derived_from<Base> Plugin>
    requires(!std::same_as<Base, Plugin>)
struct Registration {
    Registration() {
        Factories<Base>.push_back([]() -> std::unique_ptr<Base> { return std::make_unique<Plugin>(); });
    }
};

// A new instance of every plug-in of that base type, in the order of registration.
template <typename Base>
std::vector<std::unique_ptr<Base>> GetModules() {
    std::vector<std::unique_ptr<Base>> modules;
    for (const auto create : Factories<Base>) modules.push_back(create());
    return modules;
}

}  // namespace Modules
}  // namespace corvane
