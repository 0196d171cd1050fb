#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace framework {

/// Where a tool that builds bundles finds and puts them. The game does not read it.
class EngineBundleConfig : public engine::Asset {
public:
    bool IsVerbose = false;
    std::string BundlesSourceFolder = "Bundles";
    std::string UpdatedBundlesSourceFolder = "UpdatedBundles";
    std::string BundlesOutputFolder = "Bundles";
    std::string UpdatedBundlesOutputFolder = "UpdatedBundles";
    std::string BundlesDictionaryName = "BundlesDictionary";

private:
    ENGINE_DESCRIBED(EngineBundleConfig);
};

/// Such a tool's list of what it has built.
class EngineBundleDictionary : public engine::Asset {
public:
    struct Entry {
        std::string ID;
        std::string Path;
        std::string Type;
        std::string Guid;
        std::string FileSize;
        std::vector<std::string> Dependencies;

        ENGINE_DESCRIBED(Entry);
    };

    struct BundleDictionary {
        std::string Guid;
        std::vector<Entry> Bundles;

        ENGINE_DESCRIBED(BundleDictionary);
    };

    BundleDictionary Dictionary;

private:
    ENGINE_DESCRIBED(EngineBundleDictionary);
};

}  // namespace framework
