// Turns a bundle's entries into assets, in two steps: the heavy decoding, which belongs on a worker, and the linking of
// materials and templates with what they use, which is quick and belongs on the frame loop.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/bundle_error.h"

namespace corvane {

// Whatever is wrong with an entry is thrown as a BundleError.
class DecodedBundle {
public:
    // Safe on any thread.
    explicit DecodedBundle(const Bundle& bundle);

    // Asking twice gives the same asset.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) {
        auto asset = std::dynamic_pointer_cast<T>(Link(key, 0));
        if (!asset) throw BundleError("The asset '" + key + "' is of another kind");
        return asset;
    }

private:
    struct Description {
        AssetKind Kind;
        std::shared_ptr<const Json> Value;
    };

    void Decode(const std::string& key, const BundleEntry& entry);
    std::shared_ptr<Asset> Link(const std::string& key, int depth);

    std::map<std::string, std::shared_ptr<Asset>> assets;
    std::map<std::string, Description> descriptions;
};

}  // namespace corvane
