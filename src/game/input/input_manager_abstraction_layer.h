#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"

namespace game {

/// The inputs of the current frame, by the names that InputUtils::GetInputName gives. Keys, controllers and touch
/// widgets write it; everything else only reads it. A name that is written in some frames reads as pressed in the
/// first, as held up to the frame after the last, and as released in that one. An empty name is refused.
class InputManagerAbstractionLayer : public engine::Trackable {
public:
    ENGINE_NESTED_ENUM(InputStatus, Added, Ongoing, Ending);
    /// How a controller that comes apart into two halves is being held.
    ENGINE_NESTED_ENUM(SplitControllerType, None, Full, LeftHalf, RightHalf);

    /// Never null.
    static InputManagerAbstractionLayer* Instance();

    /// Raised just before the user's ball controller reads its steering, so that a writer can be in time for it.
    engine::Event<> OnUserBallControllerReadInput;

    /// A second write in one frame takes the press away.
    void AddInput(std::string_view eventInput, float power);
    /// What the devices give while a developers' overlay (the open debug menu) holds them back from the game. Only a
    /// reader that passes the overlay's block (`bypassForDebugMenu`) sees it.
    void AddHeldBackInput(std::string_view eventInput, float power);

    bool GetButton(std::string_view eventName, bool bypassForDebugMenu = false) const;
    bool GetButtonDown(std::string_view eventName, bool bypassForDebugMenu = false) const;
    bool GetButtonUp(std::string_view eventName, bool bypassForDebugMenu = false) const;
    float GetAxis(std::string_view axisName, bool bypassForDebugMenu = false) const;

    /// Whether this frame's table holds no name at all, pressed, held or let go: then every reader that does not pass
    /// the overlay's block finds nothing.
    bool IsEmpty() const { return currentFrameInputInformation.empty(); }

    /// Whether any key, button or finger is down.
    bool anyKey() const;
    bool singleTouch() const;
    engine::Vec3 acceleration() const;

    // Notes that the menus leave for each other; none of them gates the table.
    bool InputsEnabled() const { return _inputsEnabled; }
    void SetInputsEnabled(bool enabled) { _inputsEnabled = enabled; }
    bool AllowOnlyObserverUI() const { return _allowOnlyObserverUI; }
    void SetAllowOnlyObserverUI(bool only) { _allowOnlyObserverUI = only; }
    bool AllowOnlyControllerUI() const { return _allowOnlyControllerUI; }
    void SetAllowOnlyControllerUI(bool only) { _allowOnlyControllerUI = only; }
    bool IsProcessingNetworkError() const { return _isProcessingNetworkError; }
    void SetIsProcessingNetworkError(bool processing) { _isProcessingNetworkError = processing; }

    bool IsUsingSplitControllers() const { return false; }
    SplitControllerType GetSplitControllerType(int /*controller*/) const { return SplitControllerType::None; }

    std::string printInput() const;

    /// Ages the table by a frame. The frame loop calls it before any writer or reader.
    void BeginFrame();

private:
    struct InputInformation {
        std::string Name;
        InputStatus Status;
        float Power;
    };

    const InputInformation* Find(std::string_view name, bool bypassForDebugMenu = false) const;

    /// Only the names of this frame and the last, so a handful.
    std::vector<InputInformation> currentFrameInputInformation;
    std::vector<InputInformation> heldBackInputInformation;
    bool _inputsEnabled = true;
    bool _allowOnlyObserverUI = false;
    bool _allowOnlyControllerUI = false;
    bool _isProcessingNetworkError = false;
};

}  // namespace game
