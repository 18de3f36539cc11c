/*
 * Follows the video stream state and copies it into a network video sender, then refreshes the
 * sender's metadata and drives it once per frame. A change of state sets the source, the frame
 * rate and the stream name; streaming is switched off when the component ends.
 */
#include "assets/video/custom_ndi_sender.h"

#include "core/context/corvane_application_context.h"
#include "engine/text/format.h"
#include "state/orin_redux.h"

namespace corvane {

void CustomNdiSender::Start() {
    Follow(Lifetime(), &VeloraState::VideoStreamState, [this](const VideoStreamState& state) { Apply(state); });
}

void CustomNdiSender::Apply(const VideoStreamState& state) {
    const bool isVehicleOnly = state.StreamMode == VideoStreamMode::VehicleOnly;
    ndiSender->Method = isVehicleOnly ? CaptureMethod::Texture : CaptureMethod::GameView;
    ndiSender->SourceTexture = vehicleCamera ? vehicleCamera->TargetTexture : nullptr;
    // Any quality other than High, not just a medium one, gives 15 frames a second.
    ndiSender->TargetFrameRate =
        state.StreamFrameRate == VideoStreamQualityState::High ? HighFramerate : MediumFramerate;
    SetStreaming(state.IsVideoStreamEnabled);
}

void CustomNdiSender::SetStreaming(bool isStreaming) {
    ndiSender->StreamName = isStreaming ? CorvaneApplicationContext::VideoStreamId() : "";
    ndiSender->IsEnabled = isStreaming;
}

void CustomNdiSender::Update() {
    const PictureSize size = ndiSender->FrameSize();
    ndiSender->Metadata = Format("<size>{0}x{1}</size>\n<method>{2}</method>\n<framerate>{3}</framerate>", size.x,
                                 size.y, ndiSender->MethodInEffect(), ndiSender->TargetFrameRate);
    ndiSender->Update();
}

void CustomNdiSender::OnDestroyed() {
    SetStreaming(false);
    // No further frame will drive the sender, so it is updated once more with streaming off.
    ndiSender->Update();
}

}  // namespace corvane
