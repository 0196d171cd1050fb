/*
 * Makes menu segments from their templates and drives the background, title bar, music caption and
 * loading bar among them. The title bar passes its breadcrumb to the title bar model and shows the
 * text that comes back, split over two labels if the template has a heading. The music caption
 * asks the audio system in every update what is playing, so nobody has to tell it of a change.
 */
#include "game/ui/widgets/segment_ui_view.h"

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/audio/audio_scripts.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/title_bar_model.h"
#include "game/ui/records/ui_config.h"

namespace game {

ENGINE_TYPE(SegmentUIView, UIView) {}

ENGINE_TYPE(MenuBackgroundManager, SegmentUIView) {
    ENGINE_FIELD(consoleBackground);
    ENGINE_FIELD(mobileBackground);
}

ENGINE_TYPE(TitleBarView, SegmentUIView) {
    ENGINE_FIELD(labelTitle);
    ENGINE_FIELD(labelHeading);
    ENGINE_FIELD(anchor);
    ENGINE_FIELD(ReferenceColor);
    ENGINE_FIELD(screenPosition);
    ENGINE_FIELD(titleKey);
    ENGINE_FIELD(showsMode);
}

ENGINE_TYPE(HUDMusic, SegmentUIView) {
    ENGINE_FIELD(songNames);
    ENGINE_FIELD(songDisplayName);
    ENGINE_FIELD(label);
}

ENGINE_TYPE(LoadingBarSegmentUIView, SegmentUIView) {
    ENGINE_FIELD(bar);
}

SegmentUIViewManager& SegmentUIViewManager::Instance() {
    return engine::Global<SegmentUIViewManager>();
}

SegmentUIView* SegmentUIViewManager::Instantiate(eElementID id, engine::Node* parent, bool initiallyActive) {
    const engine::Node* prototype = UIView::RetrievePrefab(id);
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* copy = engine::Instantiate(*prototype, parent);
    SegmentUIView* segment = copy->GetComponent<SegmentUIView>();
    if (segment != nullptr) {
        // The template's own offset, turn and scale are dropped, so the segment starts at its
        // parent's origin and the caller places it from there.
        copy->SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
        copy->SetActive(initiallyActive);
    }
    return segment;
}

void MenuBackgroundManager::ActivateFirst(bool show) {
    const engine::Node* node = engine::FindWithTag(UITags::kMenuBackground);
    if (auto* manager = node != nullptr ? node->GetComponent<MenuBackgroundManager>() : nullptr) {
        manager->ActivateBackground(show);
    }
}

void MenuBackgroundManager::ActivateBackground(bool show) {
    // A template without the background still has its console one taken away.
    if (mobileBackground) {
        mobileBackground->SetActive(show);
    }
    engine::Destroy(consoleBackground.Get());
}

void TitleBarView::OnStart() {
    if (anchor) {
        anchor->SetLocalPosition({screenPosition, 0.0f});
    }
    // Either Init method clears the key, so a title set before the start is not overwritten by the
    // template's.
    if (!titleKey.empty()) {
        // Init gets a copy because it clears titleKey before it reads its argument; a view of the
        // member itself would lose its text.
        Init(std::string(titleKey), showsMode);
    }
}

void TitleBarView::Init(std::string_view breadcrumb, bool showMode) {
    titleKey.clear();
    ShowTitle(
        ModelMgr::Instance().TitleBar().SetTitleBar(breadcrumb, ReferenceColor->GetColor(), showMode).value_or(""));
}

void TitleBarView::InitWithPath(std::string_view path, std::string_view breadcrumb) {
    titleKey.clear();
    ShowTitle(ModelMgr::Instance().TitleBar().SetTitleBarWithPath(path, breadcrumb, ReferenceColor->GetColor()));
}

void TitleBarView::ShowTitle(const std::string& title) {
    if (!labelHeading) {
        labelTitle->SetText(title);
        return;
    }
    const std::string separator = ModelMgr::Instance().TitleBar().Separator();
    std::vector<std::string> titles = engine::Split(title, separator);
    // The grey that opens the path is not for the heading.
    labelHeading->SetText(titles.size() == 1 ? title.substr(title.find(']') + 1) : titles.back());
    titles.pop_back();
    labelTitle->SetText(engine::Join(titles, separator));
    // A lone title has gone to the heading, so the path label is hidden.
    labelTitle->GetNode().SetActive(!titles.empty());
}

void HUDMusic::OnStart() {
    if (AudioScripts::IsValid()) {
        // Replaces the template's ids but not its display names, which must therefore follow the
        // order of this list.
        songNames = AudioScripts::Instance()->MusicMenus->audioIDs;
    }
}

void HUDMusic::OnUpdate() {
    if (!label) {
        return;
    }
    const engine::Ref<engine::Voice> music = engine::Global<engine::Audio>().Music();
    // Silence names nothing, even where the list holds an empty id.
    if (!music || music->Id().empty()) {
        label->SetText("");
        return;
    }
    std::string name = music->Id();
    // Ids and display names are paired by position, and the shorter list sets the limit. A song
    // without a pair is shown by its id.
    for (std::size_t i = 0; i < std::min(songNames.size(), songDisplayName.size()); ++i) {
        if (engine::EqualsIgnoreCase(songNames[i], name)) {
            name = songDisplayName[i];
            break;
        }
    }
    label->SetText(engine::ToUpper(name));
}

void LoadingBarSegmentUIView::SetLoadingBarValue(float v) {
    if (bar) {
        bar->SetFillAmount(v);
    }
}

}  // namespace game
