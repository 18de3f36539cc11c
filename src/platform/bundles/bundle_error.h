// The error of everything that reads or fetches bundles, catalogues and installers.
#pragma once

#include <stdexcept>

namespace corvane {

class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corvane
