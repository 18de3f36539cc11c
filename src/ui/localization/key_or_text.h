// For names that content may give either as a key or as plain text.
#pragma once

#include "ui/localization/localized_text_reference.h"

namespace corvane {

// Nothing of what the label showed before is left, not even after a change of language.
inline void ShowKeyOrText(LocalizedTextReference& label, const std::string& key, LocalizationStoreType storeType,
                          const std::string& text) {
    label.SetLocalizationKey(key, storeType);
    if (key.empty()) label.SetText(text);
}

}  // namespace corvane
