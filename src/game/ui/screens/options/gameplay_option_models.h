#pragma once

#include "game/match/records/game_mode.h"
#include "game/save/options.h"
#include "game/ui/models/model.h"

namespace game {

class User;

// The options that each user has for himself. They are read from his record at each call, so they follow a loaded
// file and a new session.

struct CpuDifficultyModelData {
    eAiDifficulty Difficulty;
};

class CpuDifficultyModel : public Model {
public:
    CpuDifficultyModelData GetData(const User* user) const;
    void SetData(eAiDifficulty difficulty, User* user);
    /// The main user's choice; empty until the session is ready.
    std::string Localization();
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

struct FielderControlTypeModelData {
    eFielderControlType Type;
};

class FielderControlTypeModel : public Model {
public:
    FielderControlTypeModelData GetData(const User* user) const;
    void SetData(eFielderControlType type, User* user);
    std::string Localization();
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

struct FielderControlSchemeModelData {
    eFielderControlScheme Scheme;
};

class FielderControlSchemeModel : public Model {
public:
    FielderControlSchemeModelData GetData(const User* user) const;
    /// Writes the user's file at once, and a running match follows.
    void SetData(eFielderControlScheme scheme, User* user);
    std::vector<CommonButtonData> GetCommonDataArray() override;

    /// Has the fielders and the pitcher of the running match, if there is one, read their scheme again.
    static void ApplyToMatch();
};

namespace FielderControlSchemeExt {

constexpr bool IsValid(eFielderControlScheme scheme) {
    return scheme >= eFielderControlScheme::Classic && scheme <= eFielderControlScheme::Both;
}

}  // namespace FielderControlSchemeExt

struct BallHeightIndicatorModelData {
    eBallHeightIndicator Indicator;
};

class BallHeightIndicatorModel : public Model {
public:
    BallHeightIndicatorModelData GetData(const User* user) const;
    void SetData(eBallHeightIndicator indicator, User* user);
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
