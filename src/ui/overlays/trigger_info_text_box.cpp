/*
 * Keeps the list of triggers, the index of the active one and the entry last shown, and turns
 * pages by button or swipe. SetTriggerHistory only picks the index; the texts and markers follow
 * when ShowActiveEntry is called, which Step does itself and other callers must do afterwards.
 */
#include "ui/overlays/trigger_info_text_box.h"

#include "ui/controls/control_tweens.h"
#include "ui/localization/key_or_text.h"
#include "ui/overlays/info_text_overlay.h"

namespace corvane {
namespace {

auto TextsOf(const TriggerInfo& entry) {
    return std::tie(entry.LocalizationEnabled, entry.LocalizedNameKey, entry.LocalizedDescriptionKey, entry.InfoTitle,
                    entry.InfoText);
}

}  // namespace

TriggerInfoTextBox::TriggerInfoTextBox(Control* parent, std::string name) : Control(parent, std::move(name)) {
    previousButton.OnClick.Subscribe(Lifetime(), [this] { Step(-1); });
    nextButton.OnClick.Subscribe(Lifetime(), [this] { Step(1); });
    horizontalSwipeDetector.OnSwipeDetected.Subscribe(Lifetime(), [this](float direction) { ShowSwipe(direction); });
    horizontalSwipeDetector.OnSwipeCompleted.Subscribe(Lifetime(), [this](float direction) {
        if (direction != 0) Step(direction > 0 ? -1 : 1);
    });
}

void TriggerInfoTextBox::SetTriggerHistory(std::vector<TriggerInfo> activeTriggers) {
    // Chosen before the move, since ChooseIndex compares the new list with the old history.
    activeInfoIndex = ChooseIndex(activeTriggers);
    history = std::move(activeTriggers);
    for (Control* pager : std::initializer_list<Control*>{&previousButton, &nextButton, &markerParent})
        pager->SetActive(history.size() > 1);
}

// With one entry gone, it looks for the Id last shown. With as many entries or one more, it takes
// the first position where the Ids differ: from A, B to A, X, B that is 1. In other cases, or if
// nothing is found, it takes the last entry, which gives -1 for an empty list.
int TriggerInfoTextBox::ChooseIndex(const std::vector<TriggerInfo>& next) const {
    const auto added = std::ssize(next) - std::ssize(history);
    auto chosen = next.end();
    if (added == -1 && lastTrigger) {
        chosen = std::ranges::find(next, lastTrigger->Id, &TriggerInfo::Id);
    } else if (added == 0 || added == 1) {
        chosen = std::ranges::mismatch(history, next, {}, &TriggerInfo::Id, &TriggerInfo::Id).in2;
    }
    return static_cast<int>(chosen == next.end() ? std::ssize(next) - 1 : chosen - next.begin());
}

void TriggerInfoTextBox::ShowActiveEntry(bool doTextFade) {
    if (activeInfoIndex < 0) return;
    pageCount.Set(static_cast<int>(history.size()));
    markedPage.Set(activeInfoIndex);

    const TriggerInfo& entry = history[activeInfoIndex];
    const auto before = std::exchange(lastTrigger, entry);
    // Holds a copy of the entry, because after a fade the history may already be another list.
    const auto setTexts = [this, entry] { SetTexts(entry); };
    if (!doTextFade) {
        ChangeAtOnce(page, setTexts);
    } else if (!before || TextsOf(*before) != TextsOf(entry)) {
        FadeThrough(page, setTexts);
    }
}

void TriggerInfoTextBox::Close() {
    SetActive(false);
    lastTrigger.reset();
    activeInfoIndex = -1;
}

void TriggerInfoTextBox::Step(int offset) {
    const int count = static_cast<int>(history.size());
    if (count == 0) return;
    // Adding the count keeps the sum from going negative: on page 0 of 3, a step of -1 gives 2.
    activeInfoIndex = (activeInfoIndex + offset + count) % count;
    ShowActiveEntry(true);
}

void TriggerInfoTextBox::ShowSwipe(float direction) {
    Tweens::Kill(swipedPage);
    FadeTo(swipedPage, direction == 0 ? 1 : SwipeFadeAnimationValue, SwipeAnimationDuration);
    for (const auto& [scale, grows] : {std::pair(&previousScale, direction > 0), {&nextScale, direction < 0}})
        TweenTo(swipedPage, *scale, grows ? SwipeAnimationScale : 1, SwipeAnimationDuration).SetEase(Ease::OutCubic);
}

void TriggerInfoTextBox::SetTexts(const TriggerInfo& entry) {
    // With localization off, a key that the entry still carries is held back, and ShowKeyOrText
    // receives an empty one beside the plain text.
    const auto key = [&](const std::string& authored) { return entry.LocalizationEnabled ? authored : ""; };
    ShowKeyOrText(titleText, key(entry.LocalizedNameKey), entry.LocalizedNameStoreType, entry.InfoTitle);
    ShowKeyOrText(contentText, key(entry.LocalizedDescriptionKey), entry.LocalizedDescriptionStoreType, entry.InfoText);
}

}  // namespace corvane
