#include "game/ui/framework/assets/ui_variables.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/prefab_collection.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

ENGINE_TYPE(UIVariables, engine::Component) {
    ENGINE_FIELD(_prefabs);
    ENGINE_FIELD(_prefabData);
    ENGINE_FIELD(_uniformTextures);
}

std::shared_ptr<engine::Asset>& UIVariables::PublishedUniformTextures() {
    struct Published {
        std::shared_ptr<engine::Asset> textures;
    };
    return engine::Global<Published>().textures;
}

void UIVariables::OnCreate() {
    if (_uniformTextures) {
        PublishedUniformTextures() = _uniformTextures;
    }
}

void UIVariables::OnStart() {
    for (engine::Node* prefab : _prefabs) {
        PrefabCollection::Instance()->Add(prefab);
    }
    PrefabCollection::Instance()->InitLookup(_prefabData.get());
    if (_prefabData) {
        CreateStartingObjects();
    }
}

void UIVariables::CreateStartingObjects() {
    SegmentUIViewManager& segments = App::V().Segment();
    segments.Instantiate(eElementID::MenuBackground, engine::FindWithTag(UITags::kBackgroundLayer), true);
    if (SegmentUIView* onboarding =
            segments.Instantiate(eElementID::UIOnboarding, engine::FindWithTag(UITags::kOverlayLayer), true)) {
        App::V().IndependentMV()->onboardingPopup =
            onboarding->GetNode().Find("Popup")->GetComponent<Popup_Onboarding_Manager>();
        App::V().IndependentMV()->onboardingUpperText =
            onboarding->GetNode().Find("Banner")->GetComponent<Popup_Onboarding_Manager>();
        App::V().IndependentMV()->lowerLetterbox = onboarding->GetNode().FindDescendant("LowerLetterbox");
    }
    if (const engine::Node* loadingPanel = UIView::RetrievePrefab(eElementID::LoadingPanel)) {
        _persistentLayer = engine::FindWithTag(UITags::kLoadingPanel);
        // The panel fills its layer, wherever its template was laid out.
        engine::Node& panel = *engine::Instantiate(*loadingPanel, _persistentLayer);
        panel.SetLocalScale(engine::kOne);
        panel.SetLocalRotation(engine::kNoRotation);
        panel.SetLocalPosition(engine::kZero);
    }
}

void UIVariables::OnDestroy() {
    for (engine::Node* prefab : _prefabs) {
        if (PrefabCollection::IsValid()) {
            PrefabCollection::Instance()->Remove(prefab);
        }
    }
}

}  // namespace game
