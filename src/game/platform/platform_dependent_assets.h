#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "framework/io/resource_streamer.h"
#include "game/boot/records/build_platform.h"
#include "game/boot/records/graphics_quality.h"

namespace engine {
class Atlas;
class Template;
class Texture;
}  // namespace engine

namespace game {

ENGINE_ENUM(ePlatforms, PC, ConsoleB, ConsoleA, ConsoleC, Count);

ePlatforms GetZarvoPlatform(BuildPlatform platform);

/// One asset in several platforms' forms. The phone's is used, and failing that the consoles'.
template <class T>
struct PlatformDependentObject {
    using Ptr = std::shared_ptr<T>;

    template <class Derived>
    static void DescribeEntries(engine::TypeBuilder<Derived>& type) {
        ENGINE_FIELD(_windows);
        ENGINE_FIELD(_console);
        ENGINE_FIELD(_mobile);
        ENGINE_FIELD(_phoneA);
        ENGINE_FIELD(_mobileHighQuality);
        ENGINE_FIELD(_phoneAHighQuality);
    }

    Ptr Get() const {
        if (GraphicsQuality::currentQualityLevel() == GraphicsQuality::eQuality::High &&
            (_phoneAHighQuality || _mobileHighQuality)) {
            return _phoneAHighQuality ? _phoneAHighQuality : _mobileHighQuality;
        }
        if (!_phoneA && !_mobile && _console) {
            framework::Log::Warning("Missing mobile asset, using console version of {0}", _console->Name());
            return _console;
        }
        return _phoneA ? _phoneA : _mobile;
    }

    void ClearConsoleData() {
        _windows = nullptr;
        _console = nullptr;
    }

    Ptr _windows;
    Ptr _console;
    Ptr _mobile;
    Ptr _phoneA;
    Ptr _mobileHighQuality;
    Ptr _phoneAHighQuality;
};

struct PlatformDependentAtlas : PlatformDependentObject<engine::Atlas> {
    ENGINE_DESCRIBED(PlatformDependentAtlas);

    /// The desktop's, on every platform.
    Ptr Get() const { return _windows; }
};

struct PlatformDependentTexture : PlatformDependentObject<engine::Texture> {
    ENGINE_DESCRIBED(PlatformDependentTexture);
};

struct PlatformDependentSceneObject : PlatformDependentObject<engine::Template> {
    ENGINE_DESCRIBED(PlatformDependentSceneObject);
};

/// The same for an asset of a streamed bundle.
struct PlatformDependentStreamedObject {
    ENGINE_DESCRIBED(PlatformDependentStreamedObject);

    template <class T>
    std::shared_ptr<T> Get() const {
        const auto& streamed = _phoneA ? _phoneA : _mobile;
        return streamed ? std::dynamic_pointer_cast<T>(streamed->Object()) : nullptr;
    }

    std::shared_ptr<framework::StreamedObject> _mobile;
    std::shared_ptr<framework::StreamedObject> _phoneA;
};

/// The same by the asset's path, with or without its extension.
struct PlatformDependentAssetPath {
    ENGINE_DESCRIBED(PlatformDependentAssetPath);

    /// Null when nothing is loaded under the path; an asset of another class is a content error.
    template <class T>
    std::shared_ptr<T> Get() const {
        const std::shared_ptr<engine::Asset> asset = FindLoaded();
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) {
            ThrowWrongClass(*asset, typeid(T));
        }
        return typed;
    }
    std::shared_ptr<engine::Asset> FindLoaded() const;

    std::string _mobile;
    std::optional<std::string> _phoneA;

private:
    /// The phone's path, or else the mobile one, without its extension.
    std::string Path() const;
    [[noreturn]] void ThrowWrongClass(const engine::Asset& asset, const std::type_info& wanted) const;
};

/// Puts this platform's template below its node as it is created.
class PlatformSpecificSpawner : public engine::Component {
    ENGINE_DESCRIBED(PlatformSpecificSpawner);

public:
    void OnCreate() override;

private:
    PlatformDependentSceneObject ObjectToSpawn;
};

class PlatformDependentStreamedObjectSpawner : public engine::Component {
    ENGINE_DESCRIBED(PlatformDependentStreamedObjectSpawner);

public:
    void OnStart() override;

private:
    PlatformDependentStreamedObject ObjectToSpawn;
};

}  // namespace game
