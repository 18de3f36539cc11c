// Serves the hosting folder to the headsets once the import is done, and tells them where through the show state.
#pragma once

#include "assets/host/http_file_server.h"
#include "assets/host/show_peer_addresses.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "model/content/content_status.h"

namespace corvane {

class IActionMap;

class AssetHost final : public Component {
public:
    static constexpr int PrivateIpWaitRetries = 60;
    static constexpr int PrivateIpRetryWaitSeconds = 1;
    // No such file is served: the name only marks the host as ready.
    static constexpr char SettingsFileName[] = "settings.json";
    static constexpr std::string_view VideoAssetUrlFormat = "{0}/Videos/{1}";
    // A run of a headset's synchroniser loads one catalogue at a time.
    static constexpr int CatalogueFetches = 1;
    // Open files that the listener leaves to the tablet itself: its log files and the headsets' remote log files,
    // the preferences, the video player, the transport's sockets and pictures.
    static constexpr long ReservedFiles = 256;

    // The listener's places with this many hosted videos, within this many open files.
    static HttpListenerLimits ListenerLimits(int videos, long openFiles);

    void StopHost();

private:
    void Start() override;
    void OnDestroyed() override { StopServer(); }

    void OnImportStatus(ContentImportStatus status);
    Task<> StartHostAsync();
    static Task<std::string> RetryWaitGetLocalIpAddress();
    void StartHttpServer();
    void StopServer();
    std::vector<std::string> GetVideoAssetUrls(const std::string& baseUrl) const;
    void UpdateAssetHostStatus(AssetHostStatus status, std::string url = {}, std::string settingsFileName = {},
                               std::vector<std::string> videoUrls = {});

    IActionMap* actionMap = nullptr;
    std::filesystem::path targetDirectory;
    // Outlives the server, whose threads ask it.
    ShowPeerAddresses showPeers;
    std::optional<HttpFileServer> httpServer;
    Task<> starting;
};

}  // namespace corvane
