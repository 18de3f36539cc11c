// Devices in a temporary folder, and the real applications running on them. All of them share the loopback network of
// the test's own namespace. Declare the floor before the applications that it starts.
#pragma once

#include <memory>

#include "apps/bare_package.h"
#include "driver/virtual_display.h"
#include "driver/waiting.h"
#include "end_to_end/harness/running_app.h"
#include "support/files.h"

namespace corvane {

enum class Window { None, Shown };
// With the sample show, the devices are those of the demo: the tablet finds its archives in the download folder.
enum class Content { None, SampleShow };

class ShowFloor {
public:
    explicit ShowFloor(Content content = Content::None) : content(content) {}

    // A device's folder, laid out at the first call; change what is in it before the application starts.
    // The tablet has the address 127.0.0.1. Headset N has 127.0.0.(10 + N), the id "headset-N" and the name "Headset
    // N".
    std::filesystem::path Control();
    std::filesystem::path Headset(int number = 1);

    // From its next start, the device's sound goes to a WAV file: stereo, 16 bits, 48 kHz.
    void RecordSoundOf(const std::filesystem::path& device, const std::filesystem::path& file);

    // From the next start, the sanitizer hands freed memory out again at once in place of holding it back to catch its
    // use, so that resident memory levels off and shows what the process keeps.
    void ReuseFreedMemoryAtOnce() { reusesFreedMemory = true; }

    // These return once the process exists, not once it is ready.
    std::unique_ptr<RunningApp> StartControl();
    std::unique_ptr<RunningApp> StartHeadset(int number = 1, Window window = Window::None);

    // For a test's own files, such as screenshots.
    const std::filesystem::path& Folder() const { return folder.Path(); }
    // The virtual display, started at the first call.
    const std::string& Display();

private:
    std::filesystem::path LayOut(const std::string& id, const std::string& name, int host);
    std::unique_ptr<RunningApp> Start(std::string_view program, const std::filesystem::path& device, Window window);

    Content content;
    TempFolder folder;
    std::optional<VirtualDisplay> display;
    int runs = 0;
    bool reusesFreedMemory = false;
};

}  // namespace corvane
