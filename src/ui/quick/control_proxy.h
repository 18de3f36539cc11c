// Mirrors a control model into QML: its properties and its children appear under their names, a list's as `entries`.
#pragma once

#include <QAbstractListModel>
#include <QQmlPropertyMap>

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

// The entries of a ControlList, in the role "entry".
class ControlListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    ControlListModel(ControlList& list, QObject* parent);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(entries.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

private:
    void Insert(int row, Control& entry);
    void Remove(int row);
    void Move(int from, int to);

    QList<ControlProxy*> entries;
    LifetimeSource mirroring;
};

}  // namespace corvane
