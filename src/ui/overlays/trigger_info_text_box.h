// Pages through the texts of the active triggers, by its two buttons or by swiping.
#pragma once

#include "model/triggers/trigger_info.h"
#include "ui/controls/button.h"
#include "ui/gestures/horizontal_swipe_detector.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class TriggerInfoTextBox final : public Control {
public:
    static constexpr float SwipeAnimationScale = 1.8f;
    static constexpr float SwipeFadeAnimationValue = 0.1f;
    static constexpr Seconds SwipeAnimationDuration{0.4};

    TriggerInfoTextBox(Control* parent, std::string name);

    // Turns to the trigger that has come; when one has gone, it stays with the one that it shows.
    void SetTriggerHistory(std::vector<TriggerInfo> activeTriggers);
    void ShowActiveEntry(bool doTextFade);
    // Hides it, and forgets which trigger it showed.
    void Close();

    // The page whose marker is lit.
    int MarkedPage() const { return markedPage.Get(); }

private:
    int ChooseIndex(const std::vector<TriggerInfo>& next) const;
    void Step(int offset);
    void ShowSwipe(float direction);
    void SetTexts(const TriggerInfo& entry);

    std::vector<TriggerInfo> history;
    int activeInfoIndex = -1;
    // The entry that the texts show, or are fading to.
    std::optional<TriggerInfo> lastTrigger;

    // A swipe dims the outer one and a change of page fades the inner one, so that neither cuts the other short.
    Panel swipedPage{this, "swipedPage"};
    Panel page{this, "page"};
    LocalizedTextReference titleText{this, "titleText"};
    LocalizedTextReference contentText{this, "contentText"};
    Button previousButton{this, "previousButton"};
    Button nextButton{this, "nextButton"};
    Property<float> previousScale{this, "previousScale", 1};
    Property<float> nextScale{this, "nextScale", 1};
    HorizontalSwipeDetector horizontalSwipeDetector{this, "horizontalSwipeDetector"};
    Panel markerParent{this, "markerParent"};
    Property<int> pageCount{this, "pageCount"};
    Property<int> markedPage{this, "markedPage"};
};

}  // namespace corvane
