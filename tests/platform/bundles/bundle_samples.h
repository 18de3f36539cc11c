// A small bundle with an asset of every kind, and a host that serves bundles with their catalogue.
#pragma once

#include <map>
#include <mutex>

#include "platform/http/scripted_server.h"

namespace corvane {

// The template `key`, whose root is named like it, shows a textured triangle.
std::string SampleBundle(const std::string& key);

class BundleHost {
public:
    // One SampleBundle for each key, named KEY.bundle.
    explicit BundleHost(const std::vector<std::string>& keys) { Publish(keys); }

    void Publish(const std::vector<std::string>& keys);
    // Serves other bytes under a path, and leaves the catalogue as it is.
    void Replace(const std::string& path, ScriptedReply reply);

    std::string CatalogUrl() const { return server.Url("/catalog.json"); }
    int RequestsFor(const std::string& path) const;

private:
    ScriptedReply Answer(const ScriptedRequest& request);

    std::mutex mutex;
    std::map<std::string, ScriptedReply> files;
    ScriptedServer server{[this](const ScriptedRequest& request) { return Answer(request); }};
};

}  // namespace corvane
