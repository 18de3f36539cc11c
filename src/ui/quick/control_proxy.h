// Mirrors a control model into QML: its properties and its children appear under their names, a list's as `entries`.
#pragma once

#include <QAbstractListModel>
#include <QQmlPropertyMap>
#include <deque>

#include "engine/lifetime/handle.h"
#include "ui/controls/control_list.h"

namespace corvane {

// It may outlive its control, and then keeps the last values.
class ControlProxy final : public QQmlPropertyMap {
    Q_OBJECT

public:
    ControlProxy(Control& control, QObject* parent);

    // Hands the operator's input to Control::Receive.
    Q_INVOKABLE void send(const QString& command, const QVariant& argument = {});

private:
    Handle<Control> control;
    LifetimeSource mirroring;
};

// The entries of a ControlList, in the role "entry". Qt builds the items of new rows at once, and a list that is
// rebuilt whole (the colours of another vehicle) would hold the frame loop for as long: so new rows reach QML a few at
// a time, in the frames that follow, and every change after them waits its turn. The controls themselves change at
// once.
class ControlListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    ControlListModel(ControlList& list, QObject* parent);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(entries.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

private:
    struct Change {
        enum class Kind { Insert, Remove, Move } Kind;
        int Row;
        int To = 0;
        ControlProxy* Entry = nullptr;
    };

    void Enqueue(Change change);
    void ShowPending();
    void Show(const Change& change);

    // What QML sees.
    QList<ControlProxy*> entries;
    std::deque<Change> pending;
    LifetimeSource mirroring;
};

}  // namespace corvane
