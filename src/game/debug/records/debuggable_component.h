#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/trackable.h"

namespace game::debug {

class ObjectPage;

/// The base through which a plain object puts a reflection page of its own into the debug menu. The owner calls
/// CreateDebugMenu when its screen is entered and DestroyDebugMenu when it is left; without the debug flag neither
/// does anything. The subclass must be described (ENGINE_TYPE) for its marks to show.
class DebuggableComponent : public engine::Trackable {
public:
    virtual ~DebuggableComponent() = default;

    virtual std::string GetDebugPageName() const = 0;

    /// Each call makes a new page; an earlier one stays.
    void CreateDebugMenu();
    void DestroyDebugMenu();

private:
    std::shared_ptr<ObjectPage> _debugPage;
};

}  // namespace game::debug
