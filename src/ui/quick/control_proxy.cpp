#include "ui/quick/control_proxy.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <list>
#include <map>

#include "engine/engine.h"
#include "engine/lifetime/scope_exit.h"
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

// Shared by all lists and properties, so that several rebuilt at once still leave the frame its time.
constexpr Seconds QtTimePerFrame{0.004};
// However busy the frames, no property change waits longer than this for Qt.
constexpr std::uint64_t MostFramesDeferred = 4;

// While the operator's input is handled, Qt sees what it changes at once: a layout may read it straight back.
int inputDepth = 0;

// The frame loop's time for Qt's side of the controls. A single property change can cost Qt more than a frame's
// share (a hidden view that comes back lays out all its text at once), so once the share is spent, property changes
// wait for the next frames: only the latest value of each property, oldest first, and none for long.
class QtFrameTime final {
public:
    // The one of the running engine.
    static QtFrameTime& Current() {
        static std::unique_ptr<QtFrameTime> current;
        if (!current || current->engineLifetime.HasEnded()) current.reset(new QtFrameTime());
        return *current;
    }

    bool IsSpent() const { return spent >= QtTimePerFrame; }
    bool HasShownRow() const { return hasShownRow; }

    template <class F>
    void Spend(F&& work) {
        const auto start = Clock::RealTime();
        std::forward<F>(work)();
        spent += Clock::RealTime() - start;
    }

    void ShowRow(const std::function<void()>& show) {
        hasShownRow = true;
        Spend(show);
    }

    void Mirror(ControlProxy& proxy, const QString& name, QVariant value) {
        const auto waiting = waitingByKey.find({&proxy, name});
        if (waiting != waitingByKey.end()) {
            if (inputDepth == 0) {
                // A proxy that was destroyed may have left its place to a new one at the same address.
                waiting->second->Proxy = &proxy;
                waiting->second->Value = std::move(value);
                return;
            }
            waitingList.erase(waiting->second);
            waitingByKey.erase(waiting);
        } else if (inputDepth == 0 && (!waitingList.empty() || IsSpent())) {
            const Key key{&proxy, name};
            waitingByKey.emplace(key,
                                 waitingList.insert(waitingList.end(), {key, &proxy, std::move(value), FrameCount()}));
            return;
        }
        Spend([&] { proxy.insert(name, value); });
    }

private:
    using Key = std::pair<const ControlProxy*, QString>;
    struct Waiting {
        QtFrameTime::Key Key;
        QPointer<ControlProxy> Proxy;
        QVariant Value;
        std::uint64_t Since;
    };

    QtFrameTime() : engineLifetime(Engine::Current().Lifetime()) {
        Engine::Current().On(FramePhase::Input).Subscribe(engineLifetime, [this] {
            spent = Seconds(0);
            hasShownRow = false;
        });
        Engine::Current().On(FramePhase::Update).Subscribe(engineLifetime, [this] { ShowWaiting(); });
    }

    static std::uint64_t FrameCount() { return Engine::Current().Frame().Count; }

    void ShowWaiting() {
        // At least the oldest change in each frame, and every change that has waited long enough.
        bool mayStart = true;
        while (!waitingList.empty() &&
               (mayStart || !IsSpent() || waitingList.front().Since + MostFramesDeferred <= FrameCount())) {
            Waiting change = std::move(waitingList.front());
            waitingByKey.erase(change.Key);
            waitingList.pop_front();
            if (!change.Proxy) continue;
            mayStart = false;
            Spend([&] { change.Proxy->insert(change.Key.second, change.Value); });
        }
    }

    Lifetime engineLifetime;
    Seconds spent{0};
    bool hasShownRow = false;
    std::list<Waiting> waitingList;
    std::map<Key, std::list<Waiting>::iterator> waitingByKey;
};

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
        if (!Engine::Exists()) return insert(ToQString(property->Name()), ToVariant(*property));
        QtFrameTime::Current().Mirror(*this, ToQString(property->Name()), ToVariant(*property));
    });
}

void ControlProxy::send(const QString& command, const QVariant& argument) {
    // No exception may cross Qt's event loop.
    RunGuarded([&] {
        ++inputDepth;
        const ScopeExit handled([] { --inputDepth; });
        if (control) control->Receive(command.toStdString(), ToJson(argument));
    });
}

ControlListModel::ControlListModel(ControlList& list, QObject* parent) : QAbstractListModel(parent) {
    for (auto* entry : list.Children()) entries.append(new ControlProxy(*entry, this));
    list.Inserted.Subscribe(mirroring.Get(), [this, &list](std::size_t row) {
        // The proxy is made now: it keeps the entry's values should the entry be gone before its row is shown.
        Enqueue({Change::Kind::Insert, int(row), 0, new ControlProxy(*list.Children()[row], this)});
    });
    list.Removed.Subscribe(mirroring.Get(), [this](std::size_t row) { Enqueue({Change::Kind::Remove, int(row)}); });
    list.Moved.Subscribe(mirroring.Get(), [this](std::size_t from, std::size_t to) {
        Enqueue({Change::Kind::Move, int(from), int(to)});
    });
    if (Engine::Exists()) {
        QtFrameTime::Current();
        Engine::Current().On(FramePhase::Update).Subscribe(mirroring.Get(), [this] { ShowPending(); });
    }
}

QVariant ControlListModel::data(const QModelIndex& index, int) const {
    return QVariant::fromValue<QObject*>(entries.value(index.row()));
}

void ControlListModel::Enqueue(Change change) {
    // Removals and moves cost Qt little; they wait only to keep their place behind new rows.
    const bool isCheap = change.Kind != Change::Kind::Insert;
    if (!Engine::Exists() || (isCheap && pending.empty())) return Show(change);
    pending.push_back(change);
}

void ControlListModel::ShowPending() {
    // At least one row of some list in each frame, whatever the properties took.
    auto& frameTime = QtFrameTime::Current();
    bool mayStart = !frameTime.HasShownRow();
    while (!pending.empty() && (mayStart || !frameTime.IsSpent())) {
        mayStart = false;
        frameTime.ShowRow([this] {
            const Change change = pending.front();
            pending.pop_front();
            Show(change);
            // Showing a row may change the list again; the changes then join the queue.
            while (!pending.empty() && pending.front().Kind != Change::Kind::Insert) {
                Show(pending.front());
                pending.pop_front();
            }
        });
    }
}

void ControlListModel::Show(const Change& change) {
    switch (change.Kind) {
        case Change::Kind::Insert:
            beginInsertRows({}, change.Row, change.Row);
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
            beginMoveRows({}, change.Row, change.Row, {}, change.To > change.Row ? change.To + 1 : change.To);
            entries.move(change.Row, change.To);
            endMoveRows();
            break;
    }
}

}  // namespace corvane
