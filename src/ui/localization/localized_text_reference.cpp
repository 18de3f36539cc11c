/*
 * Turns a key into rich text and keeps it current. The setters for the key and for clearFormatting
 * end in Resolve, which asks the LocalizationService and runs again when TextsChanged fires.
 * OverrideText and SetDefaultText write to the label directly, so the next Resolve with a key
 * replaces what they showed.
 */
#include "ui/localization/localized_text_reference.h"

#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "ui/localization/localization_service.h"

namespace corvane {

LocalizedTextReference::LocalizedTextReference(Control* parent, std::string name, std::string key)
    : Label(parent, std::move(name)), key(std::move(key)) {
    Resolve();
}

void LocalizedTextReference::SetLocalizationKey(std::string newKey, LocalizationStoreType newStoreType) {
    key = std::move(newKey);
    storeType = newStoreType;
    Resolve();
}

void LocalizedTextReference::SetLocalizationKeyWithFormatting(std::string newKey, std::string argument,
                                                              LocalizationStoreType newStoreType) {
    // Stored first, because SetLocalizationKey resolves at once and would otherwise fill in the
    // old argument.
    formatText = std::move(argument);
    SetLocalizationKey(std::move(newKey), newStoreType);
}

void LocalizedTextReference::OverrideText(std::string literal) {
    SetText(literal.empty() ? defaultText : std::move(literal));
}

void LocalizedTextReference::SetClearFormatting(bool value) {
    clearFormatting = value;
    Resolve();
}

void LocalizedTextReference::SetDefaultText(std::string text) {
    defaultText = std::move(text);
    if (Text().empty()) SetText(defaultText);
}

void LocalizedTextReference::Resolve() {
    if (key.empty()) return;
    const auto* service = ServiceLocator::TryGet<LocalizationService>(true);
    if (!service) {
        // One pending retry is enough, since it reads the key as it stands when it runs.
        if (waiting.IsActive()) return;
        waiting = Timers::NextFrame(Lifetime(), [this] {
            if (ServiceLocator::TryGet<LocalizationService>()) Resolve();
        });
        return;
    }
    // Subscribes once: later runs, also those that come from this callback, find it active and add
    // no second one.
    if (!following.IsActive()) following = service->TextsChanged().Subscribe(Lifetime(), [this] { Resolve(); });

    auto authored = service->ResolveTextKey(key, storeType);
    if (authored.empty()) authored = defaultText;
    const auto content = clearFormatting ? RichText::Literal(TextComponentExtensions::WithoutFormatting(authored))
                                         : RichText::Parse(authored);
    SetRichText(formatText.empty() ? content : content.WithArgument(formatText));
}

}  // namespace corvane
