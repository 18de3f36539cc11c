// One sky in the reflection view, with three pictures on top of each other of which one is seen.
#pragma once

#include <memory>

#include "ui/controls/raw_image.h"
#include "views/environment/environment_items.h"

namespace corvane {

enum class ThumbnailState {
    Updating,  // A placeholder.
    Captured,  // The active paint under this sky.
    Idle,      // The picture that comes with the sky.
};

class ReflectionItem final : public EnvironmentItem {
public:
    static constexpr Seconds BlendDuration{0.5};
    static constexpr int ReflectionTextureWidth = 880;
    static constexpr int ReflectionTextureHeight = 1004;

    ReflectionItem();

    void Setup(std::shared_ptr<const SkyboxInfo> skybox, InteractiveToggleGroup& group);
    const std::shared_ptr<RenderTexture>& Thumbnail() const { return capturedImage.GetTexture(); }
    void BlendCapturedReflection(ThumbnailState state);

private:
    std::shared_ptr<const SkyboxInfo> sky;

    Panel placeholderImage{this, "placeholderImage"};
    Property<bool> isLight{this, "isLight"};
    RawImage capturedImage{this, "capturedImage"};
    Picture idleImage{this, "idleImage"};
};

}  // namespace corvane
