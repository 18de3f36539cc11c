// A label that shows the text of a key, and shows it anew whenever the language changes.
#pragma once

#include "model/localization/locale.h"
#include "ui/controls/label.h"

namespace corvane {

class LocalizedTextReference final : public Label {
public:
    // A key may be given before the LocalizationService exists; its text then appears in the next frame.
    LocalizedTextReference(Control* parent, std::string name, std::string key = {});

    const std::string& ReferencedTextKey() const { return key; }

    // An empty key leaves the text as it is, from now on.
    void SetLocalizationKey(std::string newKey, LocalizationStoreType newStoreType = LocalizationStoreType::Generic);
    // The argument fills "{0}", also of the keys set later.
    void SetLocalizationKeyWithFormatting(std::string newKey, std::string argument,
                                          LocalizationStoreType newStoreType = LocalizationStoreType::Generic);
    // Shows a text from outside, letter for letter, until the language or the key changes.
    void OverrideText(std::string literal);

    // Shows keys on one line, without their tags.
    void SetClearFormatting(bool value);
    // What is shown in place of an empty text.
    void SetDefaultText(std::string text);

private:
    void Resolve();

    std::string key;
    LocalizationStoreType storeType = LocalizationStoreType::Generic;
    std::string formatText;
    std::string defaultText;
    bool clearFormatting = false;
    Subscription following;
    Subscription waiting;
};

}  // namespace corvane
