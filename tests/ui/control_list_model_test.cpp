#include <QMetaProperty>

#include "support/engine_fixture.h"
#include "ui/quick/control_proxy.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What Qt would show: the name of each row's control, in order.
std::vector<std::string> Shown(const ControlListModel& model) {
    std::vector<std::string> names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto* entry = qobject_cast<ControlProxy*>(model.data(model.index(row), Qt::UserRole).value<QObject*>());
        names.push_back(entry ? entry->value("name").toString().toStdString() : "?");
    }
    return names;
}

class ControlListModelTest : public EngineTest {
protected:
    ControlListModelTest() {
        // Each new row costs Qt 3 ms, so that two fit into a frame's budget.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { time.Advance(3ms); });
    }

    ItemList<Control> list{nullptr, "list"};
    ControlListModel model{list, nullptr};
};

TEST_F(ControlListModelTest, ARebuiltListReachesQtOverFramesAndInTheOrderOfItsChanges) {
    list.Add<Control>(nullptr, "a");
    list.Add<Control>(nullptr, "b");
    Frames();
    ASSERT_THAT(Shown(model), ElementsAre("a", "b"));

    // The list changes whole at once: the controls do, and the old rows go at once too.
    list.Clear();
    for (const auto* name : {"c", "d", "e", "f", "g"}) list.Add<Control>(nullptr, name);
    list.Move(list[0], 4);
    EXPECT_EQ(list.Size(), 5u);
    EXPECT_THAT(Shown(model), IsEmpty());

    Frames();
    EXPECT_THAT(Shown(model), ElementsAre("c", "d"));
    Frames();
    EXPECT_THAT(Shown(model), ElementsAre("c", "d", "e", "f"));
    // The move waited behind the last new row.
    Frames();
    EXPECT_THAT(Shown(model), ElementsAre("d", "e", "f", "g", "c"));
}

TEST_F(ControlListModelTest, ARowKeepsTheValuesOfAnEntryThatWentBeforeItWasShown) {
    auto& entry = list.Add<Control>(nullptr, "short-lived");
    list.Remove(entry);
    list.Add<Control>(nullptr, "kept");
    Frames(3);
    EXPECT_THAT(Shown(model), ElementsAre("kept"));
}

// What Qt shows of each control's alpha.
std::vector<double> ShownAlphas(const std::vector<std::unique_ptr<ControlProxy>>& proxies) {
    std::vector<double> alphas;
    for (const auto& proxy : proxies) alphas.push_back(proxy->value("alpha").toDouble());
    return alphas;
}

// Runs the work as Qt takes a new value of a proxy's property. Only QML hears of it, by a signal made at run time;
// a model relays it to the work through a virtual slot.
class NewValueRelay final : public QAbstractListModel {
public:
    NewValueRelay(ControlProxy& proxy, const char* name, std::function<void()> work)
        : QAbstractListModel(&proxy), work(std::move(work)) {
        const auto* meta = proxy.metaObject();
        QObject::connect(&proxy, meta->property(meta->indexOfProperty(name)).notifySignal(), this,
                         metaObject()->method(metaObject()->indexOfSlot("revert()")));
    }

    int rowCount(const QModelIndex&) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void revert() override { work(); }

private:
    std::function<void()> work;
};

class ControlProxyTest : public EngineTest {
protected:
    // A control that dims itself when the operator taps it.
    struct Dimmer final : Control {
        using Control::Control;
        void Receive(std::string_view, const Json&) override { SetAlpha(0.125f); }
    };

    explicit ControlProxyTest(int count = 6) {
        for (int i = 0; i < count; ++i) {
            controls.push_back(std::make_unique<Dimmer>());
            proxies.push_back(std::make_unique<ControlProxy>(*controls.back(), nullptr));
            // Each change costs Qt 5 ms, more than the frame's share.
            new NewValueRelay(*proxies.back(), "alpha", [this] { time.Advance(5ms); });
        }
        Frames();
    }

    std::vector<std::unique_ptr<Dimmer>> controls;
    std::vector<std::unique_ptr<ControlProxy>> proxies;
};

TEST_F(ControlProxyTest, ChangesWaitOnceTheFramesTimeIsSpentWithTheirLatestValuesAndNeverLong) {
    for (auto& control : controls) control->SetAlpha(0.5f);
    controls[1]->SetAlpha(0.25f);
    controls[0]->SetAlpha(0.75f);
    // The first change had the frame's time; the others wait, each with its latest value.
    EXPECT_THAT(ShownAlphas(proxies), ElementsAre(0.5, 1, 1, 1, 1, 1));
    // The oldest first, one a frame while each takes all of a frame's time...
    Frames();
    EXPECT_THAT(ShownAlphas(proxies), ElementsAre(0.5, 0.25, 1, 1, 1, 1));
    // ...one that changes again keeps its place...
    controls[3]->SetAlpha(0.375f);
    Frames(2);
    EXPECT_THAT(ShownAlphas(proxies), ElementsAre(0.5, 0.25, 0.5, 0.375, 1, 1));
    // ...and none waits for more than four frames.
    Frames();
    EXPECT_THAT(ShownAlphas(proxies), ElementsAre(0.75, 0.25, 0.5, 0.375, 0.5, 0.5));
}

TEST_F(ControlProxyTest, WhatTheOperatorsInputChangesShowsAtOnceAndGoneProxiesAreSkipped) {
    controls[0]->SetAlpha(0.5f);
    controls[1]->SetAlpha(0.5f);
    controls[2]->SetAlpha(0.5f);
    proxies[2].reset();
    proxies[1]->send("dim");
    EXPECT_EQ(proxies[1]->value("alpha").toDouble(), 0.125);
    // Its older change, which waited, does not come after it.
    Frames(5);
    EXPECT_EQ(proxies[1]->value("alpha").toDouble(), 0.125);
    EXPECT_EQ(proxies[0]->value("alpha").toDouble(), 0.5);
}

}  // namespace
}  // namespace corvane
