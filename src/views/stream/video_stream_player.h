// Shows the operator what one headset sees, in place of the 3D viewer, for as long as that headset is marked as the
// streaming source.
#pragma once

#include "engine/scene/component.h"
#include "platform/video/live_stream_player.h"
#include "state/sub_states/local_states.h"
#include "ui/controls/control_list.h"
#include "ui/controls/raw_image.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class VideoStreamPlayer final : public Component {
public:
    static constexpr std::string_view RtmpUrlFormat = "rtmp://{0}:3343/live/cast?hport=3342&hhost=http.flv";
    static constexpr Seconds StandbyConnectionTimeout{600};

    VideoStreamPlayer(std::unique_ptr<ILiveStreamPlayer> mediaPlayer, ControlLayer& viewerLayer)
        : mediaPlayer(std::move(mediaPlayer)), viewerLayer(viewerLayer) {}

private:
    void Start() override;
    void OnDestroyed() override { mediaPlayer->Close(); }

    void OnClientInfoListChanged(const NetworkClientInfoListState& list);
    void OpenStream(VeloraClientInfo client);
    void RefreshCurrentStream(const VeloraClientInfo& client);
    void CloseCurrentStream();
    void OnVideoStreamStarted();
    void StartStandbyConnectionTimer();

    // Without a key the picture is shown instead.
    void ShowStatus(std::string_view key);
    std::string DescribeClient() const;

    std::unique_ptr<ILiveStreamPlayer> mediaPlayer;
    ControlLayer& viewerLayer;
    std::optional<VeloraClientInfo> currentClientInfo;
    Subscription standbyConnectionTimeoutDisposable;
    Subscription pendingStart;

    Panel screen;
    RawImage streamImage{&screen, "streamImage"};
    Property<float> aspect{&screen, "aspect", 1};
    LocalizedTextReference streamStatusText{&screen, "streamStatusText"};
};

}  // namespace corvane
