#include "views/stream/video_stream_player.h"

#include "core/logging/debug_console.h"
#include "engine/tasks/timers.h"
#include "platform/transport/ip_end_point.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::string_view NoStream = "Main/Tabs/Stream/NoStream";
constexpr std::string_view ConnectStream = "Main/Tabs/Stream/ConnectStream";
constexpr std::string_view HeadsetStandby = "Main/Tabs/Stream/HeadsetStandby";
constexpr LogScope Scope = LogScope::Multimedia;

}  // namespace

void VideoStreamPlayer::Start() {
    screen.SetLayout("Views/VideoStreamPlayer");
    streamImage.SetTexture(mediaPlayer->Picture());
    ShowStatus(NoStream);
    viewerLayer.Attach(screen);

    mediaPlayer->Error.Subscribe(Lifetime(), [](const std::string& code) {
        DebugConsole::LogError(Scope, Format("Video stream error: {0}", code));
    });
    mediaPlayer->Started.Subscribe(
        Lifetime(), [this] { pendingStart = Timers::NextFrame(Lifetime(), [this] { OnVideoStreamStarted(); }); });
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState,
           [this](const auto& list) { OnClientInfoListChanged(list); });
}

void VideoStreamPlayer::OnClientInfoListChanged(const NetworkClientInfoListState& list) {
    const auto source = std::ranges::find_if(list.NetworkClientInfos, &VeloraClientInfo::IsVideoStreamingSource);
    screen.SetActive(source != list.NetworkClientInfos.end());
    if (source == list.NetworkClientInfos.end()) {
        CloseCurrentStream();
    } else if (!currentClientInfo || currentClientInfo->ClientId != source->ClientId) {
        CloseCurrentStream();
        OpenStream(*source);
    } else if (source->ConnectionStatus == ConnectionStatus::Connected) {
        RefreshCurrentStream(*source);
    } else {
        StartStandbyConnectionTimer();
        ShowStatus(HeadsetStandby);
    }
}

void VideoStreamPlayer::OpenStream(VeloraClientInfo client) {
    pendingStart.Dispose();
    currentClientInfo = std::move(client);
    // The address is the headset's own word, and must not be able to make another URL of ours.
    if (!IsDottedIpv4(currentClientInfo->IpAddress)) {
        mediaPlayer->Close();
        ShowStatus(NoStream);
        return DebugConsole::LogError(
            Scope, "Cannot stream from a client without an IPv4 address: '" + DescribeClient() + "'");
    }
    ShowStatus(ConnectStream);
    DebugConsole::LogInfo(Scope, "Opening video stream from client: '" + DescribeClient() + "'");
    mediaPlayer->Open(Format(RtmpUrlFormat, currentClientInfo->IpAddress));
}

// The player keeps to the newest picture by itself.
void VideoStreamPlayer::RefreshCurrentStream(const VeloraClientInfo& client) {
    standbyConnectionTimeoutDisposable.Dispose();
    if (!mediaPlayer->IsOpen() || !currentClientInfo || client.IpAddress != currentClientInfo->IpAddress)
        return OpenStream(client);
    ShowStatus(mediaPlayer->HasVideo() ? "" : ConnectStream);
}

void VideoStreamPlayer::CloseCurrentStream() {
    if (!currentClientInfo) return;
    DebugConsole::LogInfo(Scope, "Closing video stream from client: '" + DescribeClient() + "'");
    mediaPlayer->Close();
    pendingStart.Dispose();
    standbyConnectionTimeoutDisposable.Dispose();
    ShowStatus(NoStream);
    currentClientInfo.reset();
}

void VideoStreamPlayer::OnVideoStreamStarted() {
    if (!mediaPlayer->IsOpen() || !currentClientInfo) return;
    if (!mediaPlayer->HasVideo()) {
        DebugConsole::LogWarning(Scope, "Opened video stream has no video, trying to reconnect...");
        return OpenStream(*currentClientInfo);
    }
    DebugConsole::LogSuccess(Scope, "Successfully opened video stream from client: '" + DescribeClient() + "'");
    const auto& picture = *mediaPlayer->Picture();
    aspect.Set(static_cast<float>(picture.Width()) / static_cast<float>(picture.Height()));
    ShowStatus("");
}

void VideoStreamPlayer::StartStandbyConnectionTimer() {
    standbyConnectionTimeoutDisposable.Dispose();
    standbyConnectionTimeoutDisposable = Timers::After(Lifetime(), StandbyConnectionTimeout, [this] {
        DebugConsole::LogError(Scope, "Standby connection for client: '" + DescribeClient() + " timed out!");
        CloseCurrentStream();
    });
}

void VideoStreamPlayer::ShowStatus(std::string_view key) {
    streamStatusText.SetLocalizationKey(std::string(key));
    if (key.empty()) streamStatusText.SetText("");
    streamImage.SetActive(key.empty());
}

std::string VideoStreamPlayer::DescribeClient() const {
    if (!currentClientInfo) return "";
    return currentClientInfo->IpAddress + '@' + currentClientInfo->ClientId;
}

}  // namespace corvane
