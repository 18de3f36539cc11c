/*
 * Stacks three pictures for one sky and shows the one that matches the given state. Setup must
 * come first, since blending reads the pictures from the stored sky. The captured picture lives in
 * a texture that the item makes once and that a capture fills through Thumbnail.
 */
#include "views/environment/reflection_item.h"

#include "engine/graphics/render_texture.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/controls/control_tweens.h"

namespace corvane {

ReflectionItem::ReflectionItem()
    : EnvironmentItem(&EnvironmentState::ActiveSkyboxId, &IActionMap::RequestSetActiveSkybox) {
    capturedImage.SetTexture(std::make_shared<RenderTexture>(ReflectionTextureWidth, ReflectionTextureHeight));
    Follow(Lifetime(), &VeloraState::EnvironmentState, &EnvironmentState::EnvironmentIlluminationType,
           [this](EnvironmentIlluminationType type) { isLight.Set(type == EnvironmentIlluminationType::Light); });
}

void ReflectionItem::Setup(std::shared_ptr<const SkyboxInfo> skybox, InteractiveToggleGroup& group) {
    sky = std::move(skybox);
    label.SetText(sky->Name);
    Represent(sky->SkyboxId, group);
}

// The idle picture is looked up again on each call, so it follows a change of illumination at the
// next blend. A sky without a picture for that illumination gets an empty AssetFile.
void ReflectionItem::BlendCapturedReflection(ThumbnailState state) {
    const auto& pictures = sky->DefaultReflectionThumbnails;
    const auto picture = pictures.find(OrinRedux::State().EnvironmentState.EnvironmentIlluminationType);
    idleImage.SetSprite(picture == pictures.end() ? AssetFile() : picture->second);

    using enum ThumbnailState;
    const std::pair<Control&, ThumbnailState> images[] = {
        {placeholderImage, Updating}, {capturedImage, Captured}, {idleImage, Idle}};
    for (const auto& [image, shownIn] : images) {
        const float alpha = state == shownIn ? 1 : 0;
        // A fade still running from an earlier call would go on changing the alpha set below.
        Tweens::Kill(image);
        if (state == Captured) {
            FadeTo(image, alpha, BlendDuration).SetEase(Ease::InOutQuad);
        } else {
            image.SetAlpha(alpha);
        }
    }
}

}  // namespace corvane
