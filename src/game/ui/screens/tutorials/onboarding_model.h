#pragma once

#include "game/ui/models/model.h"
#include "game/ui/screens/tutorials/onboarding_data.h"

namespace game {

/// The main user's marks for each kind of tutorial, which are kept in his progress record.
class OnboardingModelData : public ModelData {
public:
    bool GetCompleted(eOnboardingType type) const;
    bool GetCanceled(eOnboardingType type) const;
    void SetCompleted(eOnboardingType type, bool complete);
    void SetCanceled(eOnboardingType type, bool canceled);
    void Reset();
};

class OnboardingModel : public Model {
public:
    OnboardingModelData& Data() { return _data; }

    /// Both are true for every kind while the configuration has the tutorials off.
    bool GetCompleted(eOnboardingType type) const { return _data.GetCompleted(type); }

    bool GetCanceled(eOnboardingType type) const { return _data.GetCanceled(type); }

    void SetCompleted(eOnboardingType type, bool complete);

    void SetCanceled(eOnboardingType type, bool canceled) { _data.SetCanceled(type, canceled); }

    bool HasCompletedGameplayKinds() const;

    /// Has every tutorial show again, and saves.
    void Reset() { _data.Reset(); }

private:
    OnboardingModelData _data;
};

}  // namespace game
