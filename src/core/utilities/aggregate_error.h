// Gathers the failures of several operations, to be thrown as one.
#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

class AggregateError final {
public:
    void Add(const std::string& failure) { failures += " (" + failure + ")"; }

    void ThrowIfAny() const {
        if (!failures.empty()) throw std::runtime_error("One or more errors occurred." + failures);
    }

private:
    std::string failures;
};

}  // namespace corvane
