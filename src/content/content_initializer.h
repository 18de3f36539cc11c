// Sets the tablet's content on its way: once the shared storage may be used, the download runs, and then the import.
#pragma once

#include <filesystem>

#include "engine/lifetime/service.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace corvane {

class ContentDownloader;
class ContentImporter;

class ContentInitializer final : public Service {
public:
    ContentInitializer(ContentDownloader& contentDownloader, ContentImporter& contentImporter);

private:
    void OnDisposed() override { cancellation.Cancel(); }

    Task<> Initialize(std::filesystem::path packagesPath);

    ContentDownloader& contentDownloader;
    ContentImporter& contentImporter;
    CancellationSource cancellation;
};

}  // namespace corvane
