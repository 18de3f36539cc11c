/*
 * Keeps one pointer to the live holder: the constructor claims it, the destructor gives it up and
 * the static accessors read it.
 */
#include "state/orin_redux.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/log/engine_log.h"

namespace corvane {

namespace {

OrinRedux* holder = nullptr;

}  // namespace

OrinRedux::OrinRedux() {
    if (!holder || !holder->IsAlive()) holder = this;
}

OrinRedux::~OrinRedux() {
    // A duplicate or replaced holder must leave the current one's pointer alone.
    if (holder == this) holder = nullptr;
}

Store& OrinRedux::Store() {
    if (holder) return holder->store;
    constexpr auto Problem = "The scene has no OrinRedux to hold the store.";
    EngineLog::Write(LogLevel::Warning, Problem);
    throw std::logic_error(Problem);
}

void OrinRedux::OnCreated() {
    if (holder != this) return Destroy();
    Engine::Current().On(FramePhase::Publish).Subscribe(Lifetime(), [this] { store.Publish(); });
}

}  // namespace corvane
