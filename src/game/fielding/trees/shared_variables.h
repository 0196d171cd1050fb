#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/fielding/dispatch/cutoff_data.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class Fielder;

// The kinds of variable that the game's trees may declare.

class SharedBaseType : public engine::Shared<eBaseType> {
    ENGINE_DESCRIBED(SharedBaseType);
};

class SharedBranchType : public engine::Shared<eBTBranchType> {
    ENGINE_DESCRIBED(SharedBranchType);
};

class SharedControllerType : public engine::Shared<eControllerType> {
    ENGINE_DESCRIBED(SharedControllerType);
};

class SharedMovementType : public engine::Shared<eMovementType> {
    ENGINE_DESCRIBED(SharedMovementType);
};

class SharedRole : public engine::Shared<eRole> {
    ENGINE_DESCRIBED(SharedRole);
};

/// A variable that holds a record, or none.
template <class Record>
class SharedRecord : public engine::Shared<std::shared_ptr<Record>> {
public:
    std::string ToString() const override { return this->mValue ? "set" : "null"; }
};

class SharedPitchData : public SharedRecord<PitchData> {
    ENGINE_DESCRIBED(SharedPitchData);
};

class SharedCatchData : public SharedRecord<CatchData> {
    ENGINE_DESCRIBED(SharedCatchData);

public:
    std::string ToString() const override;
};

class SharedTagData : public SharedRecord<TagData> {
    ENGINE_DESCRIBED(SharedTagData);
};

class SharedThrowData : public SharedRecord<ThrowData> {
    ENGINE_DESCRIBED(SharedThrowData);
};

class SharedCutoffData : public SharedRecord<CutoffData> {
    ENGINE_DESCRIBED(SharedCutoffData);

public:
    std::string ToString() const override;
};

template <class T, class R>
class SharedMap : public engine::Shared<std::map<T, R>> {
public:
    bool Contains(const T& key) const { return this->mValue.contains(key); }
    /// No dictionary at all empties it, as it does for the record kinds; a value of any other type is refused.
    void SetValue(const std::any& value) override {
        if (value.has_value()) {
            engine::Shared<std::map<T, R>>::SetValue(value);
            return;
        }
        this->mValue.clear();
        this->Changed();
    }
    void AddOrReplace(const T& key, R value) {
        this->mValue.insert_or_assign(key, std::move(value));
        this->Changed();
    }
};

class SharedBaseFielderMap : public SharedMap<eBaseType, engine::Ref<Fielder>> {
    ENGINE_DESCRIBED(SharedBaseFielderMap);

public:
    /// Each base with the man on it, in the order of the bases.
    std::string ToString() const override;
};

}  // namespace game
