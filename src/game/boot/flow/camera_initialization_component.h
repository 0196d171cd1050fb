#pragma once

#include <memory>

#include "framework/context/gf_context_component.h"

namespace game {

class InitializationTask;

/// Makes its context wait, as it is entered, until the scene's camera objects have been created.
class CameraInitializationComponent : public framework::GFContextComponent {
public:
    CameraInitializationComponent();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t aActionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t aActionTaskUid) override;
    void Run(float aDeltaTime) override;

private:
    std::shared_ptr<InitializationTask> _initilizationTask;
};

}  // namespace game
