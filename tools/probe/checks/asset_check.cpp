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

/// Content may name the assets of any open bundle, so the main ones are open together. Those in folders (one for each
/// portrait) stand alone, and are more than a process may have open.
void LoadEveryBundle(Harness& harness, Findings& findings) {
    std::vector<std::shared_ptr<engine::Bundle>> bundles;
    for (const std::string& name : engine::ListFiles(harness.DataFolder() / "bundles")) {
        findings.Try([&] {
            const auto bundle = engine::Bundle::OpenFile(engine::Bundle::ShippedPath(name));
            if (name.find('/') == name.npos) {
                bundles.push_back(bundle);
            } else {
                bundle->LoadAll<engine::Asset>();
                bundle->Unload(true);
            }
        });
    }
    for (const std::shared_ptr<engine::Bundle>& bundle : bundles) {
        for (const std::string& path : bundle->Paths()) {
            findings.Try([&] { engine::LoadAsset<engine::Asset>(bundle->Name() + ":" + path); });
        }
    }
}

const ContentCheck kResourceCheck("resources", LoadEveryResource);
const ContentCheck kBundleCheck("bundles", LoadEveryBundle);

}  // namespace
}  // namespace probe
