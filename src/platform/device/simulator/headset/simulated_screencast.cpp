#include "platform/device/simulator/headset/simulated_screencast.h"

namespace corvane {

void SimulatedScreencast::SetScreenRecordShotRatio(int ratio) {
    Record("SetScreenRecordShotRatio", {{"ratio", ratio}});
}

void SimulatedScreencast::CastSetOption(CastOption option, CastOptionValue value) {
    Record("CastSetOption", {{"option", EnumName(option)}, {"value", EnumName(value)}});
}

void SimulatedScreencast::CastInit(ResultCallback callback) {
    const auto error = Record("CastInit");
    isInitialized = !error;
    Answer(std::move(callback), error.value_or(0));
}

void SimulatedScreencast::SetAcceptCastMode(int mode) {
    if (!Record("SetAcceptCastMode", {{"mode", mode}})) isAccepting = mode == 1;
}

void SimulatedScreencast::SetScreenCastMode(int mode) {
    Record("SetScreenCastMode", {{"mode", mode}});
}

void SimulatedScreencast::CastSetShowAuthorization(int mode) {
    Record("CastSetShowAuthorization", {{"mode", mode}});
}

int SimulatedScreencast::CastStopCast() {
    if (Record("CastStopCast") || !std::exchange(isCasting, false)) return 0;
    StopRequested.Emit();
    return 1;
}

}  // namespace corvane
