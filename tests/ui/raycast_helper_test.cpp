/*
 * Checks the front-to-back order and the clipping of RaycastHelper::RaycastAll on a small tree of
 * plain items that needs no window.
 */
#include "ui/quick/raycast_helper.h"

#include <gmock/gmock.h>

#include <QQuickItem>

namespace corvane {
namespace {

using testing::ElementsAre;

// Its parent owns it.
QQuickItem* AddSquare(QQuickItem& parent, qreal x, qreal z = 0) {
    auto* square = new QQuickItem(&parent);
    square->setSize({10, 10});
    square->setX(x);
    square->setZ(z);
    return square;
}

TEST(RaycastHelper, ListsWhatIsShownAtAPositionFromFrontToBack) {
    QQuickItem root;
    root.setSize({100, 100});
    auto* raised = AddSquare(root, 20, 1);
    auto* panel = AddSquare(root, 10);
    auto* overhanging = AddSquare(*panel, 10);
    auto* later = AddSquare(root, 20);
    auto* sunken = AddSquare(root, 20, -1);
    AddSquare(root, 20)->setVisible(false);

    // x 25 lies in the squares from 20 to 30. It also hits overhanging, whose x of 10 counts from
    // panel's 10, while panel itself ends at 20.
    EXPECT_THAT(RaycastHelper::RaycastAll(root, {25, 5}), ElementsAre(raised, later, overhanging, &root, sunken));
    panel->setClip(true);
    EXPECT_THAT(RaycastHelper::RaycastAll(root, {25, 5}), ElementsAre(raised, later, &root, sunken));
}

}  // namespace
}  // namespace corvane
