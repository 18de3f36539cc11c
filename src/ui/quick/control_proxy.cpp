#include "ui/quick/control_proxy.h"

#include <QJSValue>
#include <QQmlEngine>

#include "engine/log/engine_log.h"
#include "platform/window/render_texture_view.h"

namespace corvane {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QVariant ToVariant(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return ToQString(value.get_ref<const std::string&>());
    if (value.is_array()) {
        QVariantList list;
        for (const auto& element : value) list.append(ToVariant(element));
        return list;
    }
    if (value.is_object()) {
        QVariantMap map;
        for (const auto& member : value.items()) map.insert(ToQString(member.key()), ToVariant(member.value()));
        return map;
    }
    return QVariant::fromValue(nullptr);
}

QVariant ToVariant(const PropertyBase& property) {
    const auto value = property.ForLayout();
    const auto* json = std::get_if<Json>(&value);
    return json ? ToVariant(*json) : QVariant::fromValue(std::get<std::shared_ptr<RenderTexture>>(value));
}

Json ToJson(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QJSValue>()) return ToJson(value.value<QJSValue>().toVariant());
    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Int:
        case QMetaType::Double: return value.toDouble();
        case QMetaType::QString: return value.toString().toStdString();
        case QMetaType::QVariantMap: {
            auto object = Json::object();
            const auto map = value.toMap();
            for (const auto [name, member] : map.asKeyValueRange()) object[name.toStdString()] = ToJson(member);
            return object;
        }
        default: return nullptr;
    }
}

}  // namespace

ControlProxy::ControlProxy(Control& control, QObject* parent) : QQmlPropertyMap(this, parent), control(control) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);

    QVariantHash values;
    for (const auto* property : control.Properties()) values.insert(ToQString(property->Name()), ToVariant(*property));
    if (auto* list = dynamic_cast<ControlList*>(&control)) {
        values.insert("entries", QVariant::fromValue<QObject*>(new ControlListModel(*list, this)));
    } else {
        for (auto* child : control.Children()) {
            values.insert(ToQString(child->Name()), QVariant::fromValue<QObject*>(new ControlProxy(*child, this)));
        }
    }
    insert(values);
    freeze();

    control.PropertyChanged().Subscribe(mirroring.Get(), [this](const PropertyBase* property) {
        insert(ToQString(property->Name()), ToVariant(*property));
    });
}

void ControlProxy::send(const QString& command, const QVariant& argument) {
    // No exception may cross Qt's event loop.
    RunGuarded([&] {
        if (control) control->Receive(command.toStdString(), ToJson(argument));
    });
}

ControlListModel::ControlListModel(ControlList& list, QObject* parent) : QAbstractListModel(parent) {
    for (auto* entry : list.Children()) entries.append(new ControlProxy(*entry, this));
    list.Inserted.Subscribe(mirroring.Get(), [this, &list](std::size_t row) { Insert(row, *list.Children()[row]); });
    list.Removed.Subscribe(mirroring.Get(), [this](std::size_t row) { Remove(row); });
    list.Moved.Subscribe(mirroring.Get(), [this](std::size_t from, std::size_t to) { Move(from, to); });
}

QVariant ControlListModel::data(const QModelIndex& index, int) const {
    return QVariant::fromValue<QObject*>(entries.value(index.row()));
}

void ControlListModel::Insert(int row, Control& entry) {
    beginInsertRows({}, row, row);
    entries.insert(row, new ControlProxy(entry, this));
    endInsertRows();
}

void ControlListModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    auto* removed = entries.takeAt(row);
    endRemoveRows();
    // Qt deletes the row's items later too, and they read from the proxy until then.
    removed->deleteLater();
}

void ControlListModel::Move(int from, int to) {
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    entries.move(from, to);
    endMoveRows();
}

}  // namespace corvane
