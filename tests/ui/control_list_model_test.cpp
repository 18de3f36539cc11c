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

}  // namespace
}  // namespace corvane
