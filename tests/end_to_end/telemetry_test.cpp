/*
 * Runs the control application against a scripted hub behind a real HTTPS server, then checks what
 * the hub received and that no secret reached a log or an export. SecureHub must be built before
 * the application starts, because it writes the hub's address and credentials into the package
 * settings. The device key, the device secret and the token share the text "s3cr3t", so one search
 * finds any of them.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "apps/bare_package.h"
#include "core/archives/zip_archive.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/show_floor.h"
#include "engine/text/format.h"
#include "platform/http/scripted_server.h"

namespace corvane {
namespace {

constexpr char Ready[] = "TelemetryService: Initialized successfully.";
// Gives the scripted hub its HTTPS.
constexpr char NginxConfiguration[] = R"(
daemon off; master_process off; user root; pid nginx.pid;
events {{}}
http {{
    access_log off;
    client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp; uwsgi_temp_path tmp; scgi_temp_path tmp;
    server {{
        listen 127.0.0.1:8443 ssl;
        ssl_certificate certificate.pem; ssl_certificate_key key.pem;
        location / {{ proxy_pass {0}; }}
    }}
}})";

// A scripted hub behind HTTPS, and a tablet that trusts it and holds the device's key and secret.
class SecureHub {
public:
    // The order matters: nginx needs its configuration and the certificate when it starts, and the
    // tablet needs a copy of that certificate. The port is fixed, so two of these cannot listen
    // side by side on one machine.
    SecureHub(const std::filesystem::path& folder, const std::filesystem::path& tablet,
              std::vector<ScriptedReply> replies)
        : hub(std::move(replies)), front(folder / "hub") {
        // The template's doubled braces stand for single ones, since {0} is the place for the
        // hub's address.
        PutFile(front / "nginx.conf", Format(NginxConfiguration, hub.Url()));
        // The certificate signs itself and can therefore serve as the authority the tablet trusts.
        // It carries the IP address as an alternative name because the client connects by address,
        // and -nodes leaves the key without a passphrase that nginx would ask for.
        ChildProcess openssl(
            {"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
             "-subj", "/CN=hub", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", front / "key.pem", "-out",
             front / "certificate.pem"},
            front / "openssl.log");
        EXPECT_EQ(openssl.WaitForExit(), 0);
        nginx.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-p", front, "-c", "nginx.conf", "-e", "stderr"},
                      front / "nginx.log");
        // nginx writes its pid file after it has opened its port, so from here on a connection is
        // accepted.
        EXPECT_TRUE(Eventually([&] { return exists(front / "nginx.pid"); })) << nginx->Output();

        std::filesystem::copy(front / "certificate.pem", tablet / "package/authority.pem");
        PatchPackageFile(tablet, "settings/services.json",
                         {{"telemetryUrl", "https://127.0.0.1:8443/api/v1"},
                          {"telemetryDeviceKey", "s3cr3tkey"},
                          {"telemetryDeviceSecret", "s3cr3tsecret"},
                          {"trustedAuthorityFile", "authority.pem"}});
    }

    const ScriptedServer hub;

private:
    std::filesystem::path front;
    // Started in the constructor's body, once its files exist, hence the optional. As the last
    // member it is destroyed first, while the hub it forwards to is still there.
    std::optional<ChildProcess> nginx;
};

constexpr char Granted[] = R"({"status":"SUCCESS","credentialsValue":"s3cr3ttoken"})";

TEST(TelemetryDeliveryTest, StoredSessionsReachTheHubOnceInBatchesAndNoSecretIsLogged) {
    ShowFloor floor;
    const auto tablet = floor.Control();
    // The first reply answers the provisioning call and hands out the token.
    const SecureHub secure(floor.Folder(), tablet, {ScriptedReply::Of(200, Granted), ScriptedReply::Of(200)});
    const ScriptedServer& hub = secure.hub;
    std::string lines;
    // Written newest first: minute 450 with 450.50 seconds down to minute 1 with 1.50. The rising
    // durations expected below thus show that sessions are sent by time and not by their place in
    // the file.
    for (int i = 450; i > 0; --i) {
        lines += Format("{0:yyyy;MM;dd;HH:mm:ss};Session;session;{1}.50\n",
                        DateTime(2024, 1, 1) + std::chrono::minutes(i), i);
    }
    PutFile(tablet / "persistent/Metrics/App_Metrics_2024-01-01_00-00-00.dat", lines);

    // The second launch shows what is remembered: it must neither provision again nor repeat the
    // 450 sessions.
    for (int launch = 0; launch < 2; ++launch) {
        const auto control = floor.StartControl();
        ASSERT_TRUE(control->WaitForLog(Ready));
        EXPECT_EQ(control->Terminate(), 0);
        EXPECT_THAT(control->Log(), testing::Not(testing::HasSubstr("s3cr3t")));
    }

    std::vector<std::string> calls;
    std::vector<double> durations;
    // A body that is an array is a batch of sessions and is noted by its size. Other requests are
    // noted by the last part of their path.
    for (const auto& request : hub.Requests()) {
        const Json body = Json::parse(request.Body);
        calls.push_back(request.Path.substr(request.Path.rfind('/') + 1));
        if (!body.is_array()) continue;
        calls.back() = std::to_string(body.size());
        for (const Json& session : body) durations.push_back(session["values"]["usageDurationSeconds"]);
    }
    // The one session at the end is that of the first launch, which SIGTERM closed.
    ASSERT_THAT(calls, testing::ElementsAre("provision", "attributes", "200", "200", "50", "attributes", "1"));
    // The first duration is 1.5 and the 450th is 450.5. The 451st comes from the real first launch
    // and has no fixed value.
    for (std::size_t i = 0; i < 450; ++i) ASSERT_EQ(durations[i], static_cast<double>(i) + 1.5);

    // The export is made of these files.
    for (const auto& file : std::filesystem::recursive_directory_iterator(tablet / "persistent/Logs")) {
        if (file.is_regular_file()) EXPECT_THAT(ContentOf(file), testing::Not(testing::HasSubstr("s3cr3t")));
    }
}

// What the operator exports for the service desk, and the application's own log, while the hub is in use.
class ExportedSecretsTest : public OperatorScreenTest {};

TEST_F(ExportedSecretsTest, NeitherTheLogNorTheExportedLogsHoldTheTokenOrTheSecret) {
    const SecureHub secure(floor.Folder(), floor.Control(), {ScriptedReply::Of(200, Granted), ScriptedReply::Of(200)});
    Start();
    ASSERT_TRUE(screen->WaitUntil([&] { return log.Contains(Ready); }));
    // Provisioning and at least one call that follows it; without them, finding no token in the
    // logs would prove nothing.
    ASSERT_GE(secure.hub.Requests().size(), 2u);
    screen->Click("toggleHiddenTabsButton", 3);
    screen->WaitFor("DebugView");
    screen->Click("exportLogsBtn");
    screen->WaitForText("saved as a ZIP", "DialogBox");

    std::vector<std::filesystem::path> archives;
    for (const auto& file : std::filesystem::directory_iterator(floor.Control() / "sdcard/Download"))
        if (file.path().filename().string().find("_logs_") != std::string::npos) archives.push_back(file.path());
    ASSERT_EQ(archives.size(), 1u);
    const ZipArchive archive(archives.front(), ZipArchive::Mode::Read);
    std::string everything;
    for (const auto& entry : archive.Entries()) {
        std::string text;
        const ByteSource source = archive.Open(entry);
        // An entry is read in pieces of up to 64 KiB until the source returns 0.
        std::array<char, 64 * 1024> buffer;
        while (const std::size_t count = source(buffer)) text.append(buffer.data(), count);
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("s3cr3t"))) << entry.Path;
        // Collected because the masked address may be in any one of the entries.
        everything += text;
    }
    // The token's place in the address is masked.
    EXPECT_THAT(everything, testing::HasSubstr("/api/v1/***/attributes"));
    for (const auto& line : log.Lines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("s3cr3t")));
}

}  // namespace
}  // namespace corvane
