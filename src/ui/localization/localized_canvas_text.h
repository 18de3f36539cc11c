// Makes the CanvasText of its object show the text of a key, in the show's language: the counterpart in the 3D scene of
// a LocalizedTextReference.
#pragma once

#include "engine/scene/component.h"
#include "model/localization/locale.h"

namespace corvane {

class LocalizedCanvasText final : public Component {
public:
    explicit LocalizedCanvasText(std::string key = {}) : key(std::move(key)) {}

    const std::string& ReferencedTextKey() const { return key; }
    LocalizationStoreType StoreType() const { return storeType; }
    // An empty key leaves the text as it is.
    void SetLocalizationKey(std::string newKey, LocalizationStoreType newStoreType = LocalizationStoreType::Generic);

    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void Resolve() const;

    std::string key;
    LocalizationStoreType storeType = LocalizationStoreType::Generic;
};

}  // namespace corvane
