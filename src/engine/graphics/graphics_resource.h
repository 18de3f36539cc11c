// What meshes, textures and materials share: an identity under which a renderer keeps its own copy, and a revision
// that tells it when that copy is stale.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/asset.h"

namespace corvane {

class GraphicsResource : public Asset {
public:
    // Grows with every change. No two resources ever have the same one.
    std::uint64_t Revision() const { return *revision; }
    // Expires with the resource.
    std::weak_ptr<const void> Identity() const { return revision; }

protected:
    explicit GraphicsResource(std::string name = {});

    void MarkChanged();

private:
    std::shared_ptr<std::uint64_t> revision = std::make_shared<std::uint64_t>();
};

}  // namespace corvane
