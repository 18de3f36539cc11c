/*
 * Writes the resolved text into the neighbouring CanvasText on creation, when the key changes and
 * whenever the languages change.
 */
#include "ui/localization/localized_canvas_text.h"

#include "core/services/service_locator.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/json/json_reader.h"
#include "engine/scene/scene_object.h"
#include "ui/localization/localization_service.h"

namespace corvane {

void LocalizedCanvasText::SetLocalizationKey(std::string newKey, LocalizationStoreType newStoreType) {
    key = std::move(newKey);
    storeType = newStoreType;
    Resolve();
}

void LocalizedCanvasText::Read(JsonFields& fields) {
    fields.Optional("key", key);
    fields.Optional("storeType", storeType);
    // Reports the missing neighbour while the scene is read, as Resolve would silently do nothing
    // without it.
    if (!Object().GetComponent<CanvasText>()) fields.Node().Fail("needs a CanvasText beside it");
}

void LocalizedCanvasText::OnCreated() {
    ServiceLocator::Get<LocalizationService>().TextsChanged().Subscribe(Lifetime(), [this] { Resolve(); });
    Resolve();
}

void LocalizedCanvasText::Resolve() const {
    const auto* localization = ServiceLocator::TryGet<LocalizationService>(true);
    auto* const text = Object().GetComponent<CanvasText>();
    // Does nothing while the service, the text or the key is missing, so a key may be set early;
    // OnCreated resolves it later.
    if (localization && text && !key.empty()) text->Text = localization->ResolveTextKey(key, storeType);
}

}  // namespace corvane
