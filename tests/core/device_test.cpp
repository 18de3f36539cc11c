/*
 * Checks helpers for the device, its files and its network against real state. A TestDevice
 * supplies the folders, the permission and the address, and the static helpers find that device
 * without being handed it. The file tests build small trees on disk, run an operation and look at
 * what is left, also just outside the folder concerned. The network tests change the machine too:
 * they add addresses to lo and bind UDP port 7777, so they need the right to do so and a free
 * port.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>

#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "core/device/permissions_utility.h"
#include "core/files/file_io_utility.h"
#include "core/network/network_utils.h"
#include "platform/device/test_device.h"
#include "support/log_capture.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::ElementsAre;

TEST(DeviceInfo, TheImeiComesFromTheFirstValidFileName) {
    TestDevice device;
    const fs::path download = device->Folders().Download;
    // Each name fails in one way: no number, too few digits, a wrong check digit, a wrong
    // extension. By the Luhn sum the digits ending in 517 add up to 59 and those ending in 518 to
    // 60, and only a multiple of 10 is valid.
    for (const char* name : {"IMEI.txt", "IMEI_123.txt", "IMEI_490154203237517.txt", "IMEI_000000000000000.zip"}) {
        PutFile(download / name, "");
    }
    EXPECT_EQ(DeviceInfo::Imei(), std::nullopt);

    PutFile(download / "IMEI_490154203237518_spare.txt", "");
    EXPECT_EQ(DeviceInfo::Imei(), "490154203237518");

    fs::remove_all(download);
    EXPECT_EQ(DeviceInfo::Imei(), std::nullopt);
}

TEST(PermissionsUtility, AsksOnlyWhereAccessIsNeededAndMissing) {
    // At level 29 access counts as given whatever the permission says; at 30 the permission
    // decides. The settings may open only in the last case.
    for (const auto [level, isGranted, hasAccess] :
         {std::tuple{29, false, true}, {30, true, true}, {30, false, false}}) {
        TestDevice device(Json{{"storagePermission", isGranted}});
        device->Storage().Level = level;
        PermissionsUtility::CheckManageExternalStoragePermission();
        EXPECT_EQ(PermissionsUtility::HasExternalStoragePermission(), hasAccess);
        EXPECT_EQ(device->Journal().Count("OpenAllFilesAccessSettings"), hasAccess ? 0 : 1);
    }
}

TEST(FileIoUtility, DeletingFollowsNoLinks) {
    const TempFolder folder;
    for (const char* name : {"precious/keep.txt", "work/a.txt", "work/[b].zip", "work/sub/c.txt"})
        PutFile(folder / name, "x");
    fs::create_directory_symlink(folder / "precious", folder / "work/link");
    fs::create_directory_symlink(folder / "precious", folder / "work/sub/link");
    fs::create_symlink(folder / "precious/keep.txt", folder / "work/alias.txt");

    // The pattern matches alias.txt too, but removing it must take the link and leave its target,
    // which the size of 1 at the end confirms.
    FileIoUtility::DeleteFilesFromDirectory(folder / "work", "*.txt", false);
    // Brackets stand for themselves in a pattern. Read as a character class, [b].* would look for
    // a name such as b.zip and miss this file.
    EXPECT_THAT(FileIoUtility::GetFiles(folder / "work", "[b].*"), ElementsAre(folder / "work/[b].zip"));
    EXPECT_FALSE(fs::exists(folder / "work/a.txt"));
    EXPECT_TRUE(fs::exists(folder / "work/sub/c.txt"));

    FileIoUtility::DeleteFilesFromDirectory(folder / "work", "*", true);
    FileIoUtility::DeleteFilesFromDirectory(folder / "missing", "*", true);
    EXPECT_TRUE(fs::is_empty(folder / "work"));
    EXPECT_EQ(FileIoUtility::GetFileSize(folder / "precious/keep.txt"), 1);
    EXPECT_EQ(FileIoUtility::GetFileSize(folder / "missing"), 0);
}

TEST(FileIoUtility, CopiesKeepTheirRelativePathEvenWhereTheSourcesPathRecurs) {
    TestDevice device;
    const fs::path root = device->Root();
    // With a root of /tmp/r this is tmp/r/from/a.txt, so the full path of the file holds the path
    // of the source folder twice. Cutting that path out wherever it occurs, not just at the front,
    // would lose part of the relative path.
    const fs::path recurring = (root / "from").relative_path() / "a.txt";
    PutFile(root / "from" / recurring, "a");
    PutFile(root / "from/undotted", "");
    PutFile(root / "to/stale.txt", "");

    FileIoUtility::CopyProjectDirectory("from", "to", true);
    FileIoUtility::CopyProjectFiles("from", "picked", {recurring});
    EXPECT_EQ(ContentOf(root / "to" / recurring) + ContentOf(root / "picked" / recurring), "aa");
    // Neither the stale file nor the undotted one shows up, and the copied a.txt lies deeper than
    // this listing goes.
    EXPECT_THAT(FileIoUtility::GetFiles(root / "to"), ElementsAre());
    EXPECT_THROW(FileIoUtility::CopyProjectFiles("missing", "to", {}), fs::filesystem_error);

    EXPECT_EQ(FileIoUtility::GetProjectRelativePath(root.string() + "\\to\\a"), "to/a");
    // A sibling whose name merely begins with the root's name is outside, so comparing prefixes is
    // not enough.
    EXPECT_EQ(FileIoUtility::GetProjectRelativePath(root.string() + "-2/a"), "");
}

TEST(FileIoUtility, TheProjectFolderOperationsKeepWithinTheProject) {
    TestDevice device;
    const fs::path root = device->Root();
    PutFile(root / "persistent/config.ini", "kept");
    const std::string beside = root.filename().string() + "-beside";
    PutFile(root.parent_path() / beside / "kept.txt", "kept");
    PutFile(root / "old/a.txt", "");
    // These lead to the root itself, above it or beside it; persistent/../.. resolves to the
    // root's parent. Deleting quietly does nothing for them, while copying throws.
    for (const std::string& way :
         std::vector<std::string>{"", ".", "./", "..", "../" + beside, "persistent/../..", "/", root.string()}) {
        SCOPED_TRACE(way);
        FileIoUtility::DeleteProjectDirectory(way);
        FileIoUtility::DeleteFilesInProjectDirectory(way);
        EXPECT_THROW(FileIoUtility::CopyProjectDirectory("old", way, true), std::invalid_argument);
        EXPECT_EQ(ContentOf(root / "persistent/config.ini") + ContentOf(root.parent_path() / beside / "kept.txt"),
                  "keptkept");
    }
    FileIoUtility::DeleteProjectDirectory("old");
    EXPECT_FALSE(exists(root / "old"));
    fs::remove_all(root.parent_path() / beside);
}

TEST(NetworkUtils, ThePrivateAddressIsTheDevicesOwnOrTheFirstOfTheMachine) {
    // Without an address from the device the machine is asked, so the fallback comes back only if
    // the machine has no private address of its own.
    TestDevice device(Json{{"address", nullptr}});
    EXPECT_EQ(NetworkUtils::GetPrivateIpAddress("none"), "none");
    EXPECT_EQ(CorvaneApplicationContext::VideoStreamId(), "Corvane#");

    ASSERT_EQ(std::system("ip address add 203.0.113.9/32 dev lo && ip address add 192.168.1.23/32 dev lo"), 0);
    // The id ends in the last number of the private address, 23 for 192.168.1.23. The address
    // added before it is not private and is passed over here.
    EXPECT_EQ(CorvaneApplicationContext::VideoStreamId(), "Corvane#23");
    EXPECT_EQ(NetworkUtils::GetLocalIpAddress(), "203.0.113.9");
    device->Network().Address = "127.0.0.11";
    EXPECT_EQ(NetworkUtils::GetPrivateIpAddress(), "127.0.0.11");
    // The checks since the addresses were added are EXPECT, not ASSERT, so a failed one still lets
    // them be removed.
    ASSERT_EQ(std::system("ip address del 203.0.113.9/32 dev lo && ip address del 192.168.1.23/32 dev lo"), 0);
}

TEST(NetworkUtils, JudgesAddressesAndUris) {
    for (const char* text : {"10.0.0.7", "172.16.0.1", "172.31.255.255", "192.168.1.23"}) {
        EXPECT_TRUE(NetworkUtils::IsPrivateIp(text)) << text;
    }
    for (const char* text : {"172.32.0.1", "172.15.0.1", "8.8.8.8", "", "172", "10.x.0.1", "10.0.0.256", "::1"}) {
        EXPECT_FALSE(NetworkUtils::IsPrivateIp(text)) << text;
    }
    // A file URI may have an empty host and urn:x has none at all, whereas http needs one.
    for (const char* text : {"enet://10.0.0.1:7777", "https://[::1]/a%20b?c#d", "file:///tmp/a", "urn:x"}) {
        EXPECT_TRUE(NetworkUtils::IsUriStringValid(text)) << text;
    }
    for (const char* text :
         {"", "/a", "://a", "http://", "http://:1", "http://a:99999", "http://a/b c", "http://a/%2", "http://[::1"}) {
        EXPECT_FALSE(NetworkUtils::IsUriStringValid(text)) << text;
    }
    EXPECT_EQ(NetworkUtils::CombineUrlPath("http://a//", "//b/"), "http://a/b/");
    EXPECT_EQ(NetworkUtils::CombineUrlPath("", "b"), "/b");
    EXPECT_EQ(NetworkUtils::GetHttpUrl("", 80), "");
}

TEST(NetworkUtils, APortIsInUseOnlyWhileSomeoneElseHoldsIt) {
    EXPECT_FALSE(NetworkUtils::IsPortInUse(7777));
    const FileDescriptor holder(::socket(AF_INET, SOCK_DGRAM, 0));
    // The address part stays zero, which is INADDR_ANY, so the port is taken on every interface.
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(7777)};
    ASSERT_EQ(::bind(holder.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_TRUE(NetworkUtils::IsPortInUse(7777));

    const LogCapture log;
    // The holder still has 7777 when it is returned below: this check looks at the number, not at
    // whether the port is free.
    EXPECT_EQ(NetworkUtils::CheckedTransportPort(1025), 1025);
    EXPECT_EQ(NetworkUtils::CheckedTransportPort(1024), 7777);
    EXPECT_EQ(log.Count("Using default port 7777."), 1);
}

}  // namespace
}  // namespace corvane
