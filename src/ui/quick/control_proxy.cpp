/*
 * Copies a Control tree into QML property maps and keeps the copies current, while input goes the
 * other way through send. Values cross as QVariant outwards and as Json inwards. An ordinary
 * control's children become nested proxies under their names; a ControlList gets a
 * ControlListModel, which makes a proxy for each entry. The model replays the list's changes in
 * the order they happened, spreading new rows over frames through a queue and a time budget that
 * all models share.
 */
#include "ui/quick/control_proxy.h"

#include <QJSValue>
#include <QQmlEngine>

#include "engine/engine.h"
#include "engine/log/engine_log.h"
#include "platform/window/render_texture_view.h"

namespace corvane {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

// A texture crosses as a shared pointer, so the map's value keeps it alive as long as it is held.
QVariant ToVariant(const PropertyBase& property) {
    const auto value = property.ForLayout();
    const auto* json = std::get_if<Json>(&value);
    return json ? ToVariant(*json) : QVariant::fromValue(std::get<std::shared_ptr<RenderTexture>>(value));
}

// Goes through maps recursively. Whole numbers and fractions both become doubles, and a type
// without a case here, a list among them, becomes null.
Json ToJson(const QVariant& value) {
    // A JavaScript object passed from QML arrives wrapped in a QJSValue, so it is unwrapped first
    // and then converted as the map it holds.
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

// Shared by all lists, so that several rebuilt at once still leave the frame its time.
constexpr Seconds RowBudgetPerFrame{0.004};

// Each model sets this to zero in the Input phase and adds to it in the Update phase.
Seconds rowTimeSpent{0};

}  // namespace

ControlProxy::ControlProxy(Control& control, QObject* parent) : QQmlPropertyMap(this, parent), control(control) {
    // Keeps QML's garbage collector from taking the proxy, whose lifetime belongs to its C++
    // owner.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);

    QVariantHash values;
    for (const auto* property : control.Properties()) values.insert(ToQString(property->Name()), ToVariant(*property));
    if (auto* list = dynamic_cast<ControlList*>(&control)) {
        values.insert("entries", QVariant::fromValue<QObject*>(new ControlListModel(*list, this)));
    } else {
        // A child that has the name of a property replaces it in the map, since it is inserted
        // later.
        for (auto* child : control.Children()) {
            values.insert(ToQString(child->Name()), QVariant::fromValue<QObject*>(new ControlProxy(*child, this)));
        }
    }
    insert(values);
    // A frozen map takes no new names but still lets existing ones change, so every name must be
    // in before this. The subscription below only updates names inserted above.
    freeze();

    control.PropertyChanged().Subscribe(mirroring.Get(), [this](const PropertyBase* property) {
        insert(ToQString(property->Name()), ToVariant(*property));
    });
}

void ControlProxy::send(const QString& command, const QVariant& argument) {
    // No exception may cross Qt's event loop.
    RunGuarded([&] {
        // The handle is empty once the control is gone, and the command is then dropped.
        if (control) control->Receive(command.toStdString(), ToJson(argument));
    });
}

ControlListModel::ControlListModel(ControlList& list, QObject* parent) : QAbstractListModel(parent) {
    // The entries present at construction are taken over at once, without the queue or the budget.
    for (auto* entry : list.Children()) entries.append(new ControlProxy(*entry, this));
    list.Inserted.Subscribe(mirroring.Get(), [this, &list](std::size_t row) {
        // The proxy is made now: it keeps the entry's values should the entry be gone before its row is shown.
        Enqueue({Change::Kind::Insert, int(row), 0, new ControlProxy(*list.Children()[row], this)});
    });
    list.Removed.Subscribe(mirroring.Get(), [this](std::size_t row) { Enqueue({Change::Kind::Remove, int(row)}); });
    list.Moved.Subscribe(mirroring.Get(), [this](std::size_t from, std::size_t to) {
        Enqueue({Change::Kind::Move, int(from), int(to)});
    });
    // Without an engine no frame would ever empty the queue, which is why Enqueue then shows each
    // change directly.
    if (Engine::Exists()) {
        Engine::Current().On(FramePhase::Input).Subscribe(mirroring.Get(), [] { rowTimeSpent = Seconds(0); });
        Engine::Current().On(FramePhase::Update).Subscribe(mirroring.Get(), [this] { ShowPending(); });
    }
}

QVariant ControlListModel::data(const QModelIndex& index, int) const {
    // An index outside the list gives a null object, because value() returns the default there.
    // The role makes no difference.
    return QVariant::fromValue<QObject*>(entries.value(index.row()));
}

void ControlListModel::Enqueue(Change change) {
    // Removals and moves cost Qt little; they wait only to keep their place behind new rows.
    const bool isCheap = change.Kind != Change::Kind::Insert;
    // A row number counts in the list as it was after all earlier changes, so none may overtake
    // another. If an insert at row 0 is waiting, a removal of row 3 means the row that QML still
    // has as row 2.
    if (!Engine::Exists() || (isCheap && pending.empty())) return Show(change);
    pending.push_back(change);
}

void ControlListModel::ShowPending() {
    // At least one row in each frame, whatever the others took.
    bool mayStart = rowTimeSpent == Seconds(0);
    // The budget is checked before a row, not during it. With rows of 3 ms, a second one starts at
    // 3 ms and ends at 6 ms, and then the rest wait. A list whose turn comes after that shows
    // nothing in this frame.
    while (!pending.empty() && (mayStart || rowTimeSpent < RowBudgetPerFrame)) {
        mayStart = false;
        const auto start = Clock::RealTime();
        // The change is copied and taken out of the queue first, so that whatever showing it adds
        // to the queue comes after it.
        const Change change = pending.front();
        pending.pop_front();
        Show(change);
        // Showing a row may change the list again; the changes then join the queue.
        while (!pending.empty() && pending.front().Kind != Change::Kind::Insert) {
            Show(pending.front());
            pending.pop_front();
        }
        rowTimeSpent += Clock::RealTime() - start;
    }
}

void ControlListModel::Show(const Change& change) {
    switch (change.Kind) {
        case Change::Kind::Insert:
            beginInsertRows({}, change.Row, change.Row);
            // The list may change only between the begin and end calls, which let Qt's views keep
            // their row numbers in step.
            entries.insert(change.Row, change.Entry);
            endInsertRows();
            break;
        case Change::Kind::Remove: {
            beginRemoveRows({}, change.Row, change.Row);
            auto* removed = entries.takeAt(change.Row);
            endRemoveRows();
            // Qt deletes the row's items later too, and they read from the proxy until then.
            removed->deleteLater();
            break;
        }
        case Change::Kind::Move:
            // Qt wants the row before which the moved one lands, counted before the move, whereas
            // To is its final place. Moving row 1 to 3 therefore passes 4, and moving row 3 to 1
            // passes 1.
            beginMoveRows({}, change.Row, change.Row, {}, change.To > change.Row ? change.To + 1 : change.To);
            entries.move(change.Row, change.To);
            endMoveRows();
            break;
    }
}

}  // namespace corvane
