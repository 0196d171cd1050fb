#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/characters/figures/player.h"
#include "game/data/players/player_enums.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"

namespace engine {
class Animator;
class AnimatorGraph;
class Camera;
class Node;
}  // namespace engine

namespace game {

class PopulateHeadToDropdown;
class ViewerNavigation;

/// The one figure of the character viewer: any player of the roster, in any team's uniform, posed as in a match,
/// playing the viewer's test animations, or swapped for an umpire, at a chosen level of detail and beside a ruler.
/// No match drives him. The panels' controls call his handlers by name.
class CharacterViewerPlayer : public Player {
    ENGINE_DESCRIBED(CharacterViewerPlayer);

public:
    ENGINE_NESTED_ENUM(ePlayerState, Fielder, Runner, Pitcher, Batter);
    ENGINE_NESTED_ENUM(eCurrentModelType, Player, Umpire_HomePlate, Umpire_Field);
    ENGINE_NESTED_ENUM(eRulerMode, None, Metric, Imperial);

    /// The viewer's test animations are "Anim 01" to this.
    static constexpr int kTestAnimationCount = 12;
    /// The number of levels of detail of the figure.
    static constexpr int kLodCount = 4;
    /// The teams between the all-stars and the legends that the team list leaves out: the game's own, the derby's
    /// and the postseason's.
    static constexpr int kSpecialTeamsBeforeLegends = 3;

    /// The figure of the viewer's scene, or null.
    static CharacterViewerPlayer* Find();

    /// Puts this player of the current roster on the figure; the parts added in the viewer go unless he is the one
    /// shown already.
    void LoadPlayer(int playerId);
    /// Poses the figure again as the chosen family, and reloads the player.
    void UpdatePlayerState();
    void UpdateUniform(bool updateUniformNameTextures, bool updateUniformTypeList);
    void UpdatePants(bool stirrups);
    void UpdateUniformTextures();
    /// The lettering renderer has rebuilt its textures: the player's name and number are lettered again.
    void ReloadUniformNameTextures();

    // What the viewer shows; for the panels and for tests.
    int CurrentPlayerId() const { return currentPlayerId; }
    eTeam Team() const { return team; }
    eUniformType CurrentUniformType() const { return uniformType; }
    eUniform CurrentUniform() const { return uniform; }
    ePlayerState CurrentPlayerState() const { return currentPlayerState; }
    eCurrentModelType CurrentModelType() const { return currentModelType; }
    int AnimIndex() const { return animIndex; }
    const std::string& AnimName() const { return animName; }
    int CurrentLod() const { return currentLODType; }
    int BodySize() const { return bodySize; }

    /// The animator of the figure on show.
    engine::Ref<engine::Animator> animator;

    // Handlers of the controls: each reads the control whose event is being delivered.
    void ChangePlayerState();
    void ChangeStretch();
    void ChangePlayerID();
    void ChangePlayer();
    void ChangeModelType();
    void ChangeRulerMode();
    void ChangeAnim();
    void ChangeSpeed();
    void ChangeLoop();
    void ChangeMirror();
    void ChangeFacialOverride();
    void PlayAnimation();
    void PauseAnimation();
    void ChangeTurntable();
    void ChangeLOD0() { ChangeLODByToggle(0); }
    void ChangeLOD1() { ChangeLODByToggle(1); }
    void ChangeLOD2() { ChangeLODByToggle(2); }
    void ChangeLOD3() { ChangeLODByToggle(3); }
    void SetCameraDistanceBasedOnLOD();

    // The appearance panel's handlers.
    void ChangeTeamUniform();
    void ChangeUniformType();
    void ChangeTop();
    void ChangeBottom();
    void ChangeUndershirt();
    void ChangeArms() {}
    void ChangeArmBand();
    void ChangeWristBand();
    void ChangeWristTape();
    void ChangeCompressionSleeve();
    void ChangeBelt();
    void ChangeStirrups();
    void ChangeCatcherArmor();
    void ChangeAutoLoadHelmet();
    void ChangeHatType();
    void ChangeHair();
    void ChangeFacialHair();
    void ChangeHairColor();
    void ChangeGloves();
    void ChangeElbowGuards();
    void ChangeShinGuards();
    void ChangeEthnicity();
    void ChangeHeadList();
    void ChangeHead();
    void ChangeBodySize();
    void ChangeBodySizeReset();

    static eUniformType GetTypeToString(std::string_view name);
    static eSkinTone GetSkinToneFromString(std::string_view name);
    /// What an entry of the hair, facial-hair and hair-colour lists gives; an entry they do not name gives no hair, no
    /// facial hair and black hair.
    static eHairType HairTypeOfEntry(std::string_view entry);
    static eFacialHairType FacialHairTypeOfEntry(std::string_view entry);
    static eHairColor HairColorOfEntry(std::string_view entry);

    // Player.
    void SetAttachedItems(bool isSubstitution) override;
    float GetMoveSpeed() const override;
    bool IsReadyToEndPlay() const override;
    eStateSyncedObjectType StateSyncedObjectType() const override;
    int StateSyncedObjectNumber() const override;
    int StateSyncSkipPerUpdate() const override;
    /// The controller of the pose or test animation chosen, which a finished load keeps on him.
    std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() override;
    void OnCustomHeadLoadComplete(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param,
                                  bool success) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    /// Before the viewer's scene goes.
    void DisposeUmpires(bool hiddenOnly = false);

protected:
    Purpose GetPurpose() const override { return Purpose::CharacterViewer; }

private:
    void UpdateUniformInfo(bool updateUniformNameTexture, bool updateUniformTypeList);
    void ApplyPlayerState();
    void ApplyPitcherState();
    void OnToggleViewer(bool isModelViewerShown);
    void ListenToControls();
    void TakeAnimator();
    void PlaceRulerMarker();
    void ShowRulers();
    void ChangeLODByToggle(int level);
    void ChangeLOD(int level);
    void UpdateCameraDistanceBasedOnLOD();
    /// The helmet of his batting side, in the uniform's colours.
    void PutOnBattingHelmet();
    /// The batting helmet when each load brings it, else the headgear chosen in the viewer, or none.
    void ApplyHeadgearChoice();
    /// The appearance panel shows the team and the uniform that a load has put on.
    void ShowDressInPanel() const;
    void RefreshBuild() { UpdateAllBlendShapes(bodySize); }
    void ShowGroupWithMesh(Group group, ePlayerMeshType mesh);
    void HideGroup(Group group);
    bool IsTearingDown() const { return isDestroying; }

    std::shared_ptr<engine::AnimatorGraph> animatorController;
    std::shared_ptr<engine::AnimatorGraph> defaultRunnerAnimatorController;
    std::shared_ptr<engine::AnimatorGraph> defaultFielderAnimatorController;
    engine::Ref<ViewerNavigation> viewerNavigation;
    /// Degrees that the turntable turns the figure each frame.
    float turnTableSpeed = 0.5f;
    eTeam team = static_cast<eTeam>(0);
    int currentPlayerId = -1;
    eUniformType uniformType = eUniformType::Home;
    eUniform uniform = static_cast<eUniform>(0);
    eSkinTone skinTone = static_cast<eSkinTone>(0);
    eHairType hairType = eHairType::Medium;
    eHairColor hairColor = eHairColor::Blonde;
    eFacialHairType facialHairType = eFacialHairType::None;
    float uvSetPants = 0.0f;
    int bodySize = 0;
    ePlayerMeshType headgearType = ePlayerMeshType::Unknown;
    float speed = 1.0f;
    std::string animName;
    int animIndex = -1;
    int currentLODType = -1;
    bool setCameraDistanceBasedOnLOD = false;
    engine::Ref<PopulateHeadToDropdown> populateHeadToDropdown;
    bool isDestroying = false;
    bool turnTable = false;
    bool autoLoadHelmet = false;
    bool isStretch = false;
    ePlayerState currentPlayerState = ePlayerState::Fielder;
    engine::Ref<engine::Node> playerModel;
    engine::Ref<engine::Node> umpireHomePlateModel;
    engine::Ref<engine::Node> umpireFieldModel;
    eCurrentModelType currentModelType = eCurrentModelType::Player;
    eRulerMode rulerMode = eRulerMode::None;
    engine::Ref<engine::Node> rulerMetric;
    engine::Ref<engine::Node> rulerImperial;
    engine::Ref<engine::Node> rulerHeightMarker;
    /// How far above the hat the height marker of the ruler stands.
    float rulerMarkerJointHatOffsetY = 0.098f;
    bool _listensToControls = false;
    /// The umpires made by being shown, until they are disposed of.
    std::vector<engine::Ref<Character>> _shownUmpires;
};

}  // namespace game
