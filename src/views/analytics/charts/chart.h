// The bases of the charts, which keep one bar for each record of their data.
#pragma once

#include "model/animation_constants.h"
#include "ui/controls/control_list.h"

namespace corvane {

// When a chart moves. A hidden chart is empty, and stays so until it is told to play.
class AnimatedChart : public Control {
public:
    using Control::Control;

    // Builds the chart up from nothing, at the end of the frame, by when it has its data.
    void PlayAnimation();

protected:
    virtual void PlayAnimationDelayed() = 0;
    // Takes a chart that is on show from its old values to the new ones.
    virtual void MoveToValues() = 0;

    void OnDataChanged();
    void OnHidden() override;

private:
    Subscription pendingAnimation;
    bool hasPlayed = false;
};

template <class Data, class Bar>
class Chart : public AnimatedChart {
public:
    using AnimatedChart::AnimatedChart;

    const ItemList<Bar>& ChartElements() const { return bars; }

    void UpdateChart(const std::vector<Data>& barData) {
        bars.InstantiateChildren(barData.size());
        UpdateChartValues(barData);
        OnDataChanged();
    }

protected:
    virtual void UpdateChartValues(const std::vector<Data>& barData) = 0;

    void MoveToValues() override {
        for (Bar& bar : bars.Items()) bar.MoveToValue(AnimationConstants::ChartAnimationDuration);
    }

    ItemList<Bar> bars{this, "bars"};
};

template <class Data, class Bar>
class RectangleChart : public Chart<Data, Bar> {
public:
    using Chart<Data, Bar>::Chart;

protected:
    void PlayAnimationDelayed() override {
        for (Bar& bar : this->bars.Items()) bar.PlayAnimation(AnimationConstants::ChartAnimationDuration);
    }
};

}  // namespace corvane
