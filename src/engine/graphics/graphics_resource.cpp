/*
 * Draws revisions from one atomic counter shared by all resources, at construction and again at
 * each MarkChanged.
 */
#include "engine/graphics/graphics_resource.h"

#include <atomic>

namespace corvane {

GraphicsResource::GraphicsResource(std::string name) : Asset(std::move(name)) {
    MarkChanged();
}

void GraphicsResource::MarkChanged() {
    // Workers create resources too.
    static std::atomic<std::uint64_t> latest = 0;
    *revision = ++latest;
}

}  // namespace corvane
