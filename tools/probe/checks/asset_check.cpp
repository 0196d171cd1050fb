#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "probe/content_check.h"

namespace probe {
namespace {

void LoadEveryResource(Harness& harness, Findings& findings) {
    findings.Require(!engine::ResourcePaths().empty(), "There are no resources. Run the baker first.");
    for (const std::string& path : engine::ResourcePaths()) {
        findings.Try([&] { engine::LoadAsset<engine::Asset>(path); });
    }
}

/// All bundles are open together, since content may name the assets of any open bundle.
void LoadEveryBundle(Harness& harness, Findings& findings) {
    std::map<std::string, std::shared_ptr<engine::Bundle>> bundles;
    for (const std::string& name : engine::ListFiles(harness.DataFolder() / "bundles")) {
        findings.Try([&] { bundles.emplace(name, engine::Bundle::OpenFile(engine::Bundle::ShippedPath(name))); });
    }
    for (const auto& [name, bundle] : bundles) {
        for (const std::string& path : bundle->Paths()) {
            findings.Try([&] { engine::LoadAsset<engine::Asset>(name + ":" + path); });
        }
    }
}

const ContentCheck kResourceCheck("resources", LoadEveryResource);
const ContentCheck kBundleCheck("bundles", LoadEveryBundle);

}  // namespace
}  // namespace probe
