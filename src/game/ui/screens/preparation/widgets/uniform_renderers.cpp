/*
 * Fills and drives a short list of uniforms for one club and side, and sets up the widgets that
 * show a single uniform. OnCreate builds a fixed set of rows once; each Show filters the club's
 * menu for the side, fills or hides those rows and picks an entry. SetSelected moves the mark, and
 * Hide raises the event with the picked entry's id and empties the list. Two kinds of number are
 * in use: ids count in the club's whole menu, while indexes count in the filtered list, and
 * SidePositionOfUniform leads from the first to the second.
 */
#include "game/ui/screens/preparation/widgets/uniform_renderers.h"

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/audio/ui_sound.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/helpers/layout_adjusters.h"
#include "game/ui/helpers/text_helpers.h"

namespace game {

namespace {

constexpr int kHomeUniformMenuId = 0;
constexpr int kAwayUniformMenuId = 1;
constexpr std::string_view kTeamWindowName = "TeamWindow";

// Rows go downwards from the section's origin: index 0 stands at 0, index 1 at -133 and index 2 at
// -266.
engine::Vec3 RendererPlace(int index) {
    return MobileUniformMenu::kRendererSpacing * static_cast<float>(index);
}

}  // namespace

ENGINE_TYPE(UIUniformRenderer, UIRendererBase) {
    ENGINE_FIELD(_texture);
    ENGINE_FIELD(_dynamicLabel);
    ENGINE_FIELD(_check);
}

ENGINE_TYPE(UniformSelectRenderer, UIRendererBase) {
    ENGINE_FIELD(UniformTexture);
}

ENGINE_TYPE(MobileUniformMenu, MenuUIView) {
    ENGINE_FIELD(UniformRendererPrefab);
    ENGINE_FIELD(UniformSection);
    type.Method("SetSelected", &MobileUniformMenu::SetSelected);
    type.Method("Hide", &MobileUniformMenu::Hide);
    type.Method("UncheckAllUniform", &MobileUniformMenu::UncheckAllUniform);
    type.Method("ResetScaleOnAllUniform", &MobileUniformMenu::ResetScaleOnAllUniform);
}

// With the ids 0, 1, 2 and 3, the home side keeps 0, 2 and 3 and the away side 1, 2 and 3. The
// menu comes by value, so the caller's list is left as it was.
std::vector<UniformSelectionData> UniformsForSide(std::vector<UniformSelectionData> menu, bool isHome) {
    std::erase_if(menu, [=](const UniformSelectionData& entry) {
        return entry.Id == (isHome ? kAwayUniformMenuId : kHomeUniformMenuId);
    });
    return menu;
}

// One entry is gone before every later one, so id 2 stands at 1 and id 3 at 2, while 0 and 1 both
// stand at 0. A negative id gives 0 too. This holds while the menu lists its ids in order from 0
// without gaps.
int SidePositionOfUniform(int menuId) {
    return std::max(menuId - 1, 0);
}

void UIUniformRenderer::SetData(const UniformSelectionData& entry) {
    Data = entry;
    // An entry without a label leaves the text as it is.
    if (_dynamicLabel && !entry.Label.empty()) {
        _dynamicLabel->SetText(entry.Label);
    }
}

void UIUniformRenderer::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    MenuUtils::SetActive(_check, isSelected);
}

void UniformSelectRenderer::SetUniformTexture(eUniform uniform) const {
    if (UniformTexture) {
        // The file's name is the enumerator's name, so renaming an enumerator means renaming its
        // picture too.
        UniformTexture->SetTexture(
            engine::FindResource<engine::Texture>(std::string(kUniformTexturePath) + engine::EnumName(uniform)));
    }
}

void UniformSelectRenderer::UnloadUniformTexture() const {
    if (UniformTexture) {
        UniformTexture->SetTexture(nullptr);
    }
}

void MobileUniformMenu::OnCreate() {
    // SetSelected walks over kUniformCount rows without testing the vector's size, so they must
    // exist before the first Show.
    for (int index = 0; index < kUniformCount; ++index) {
        UIUniformRenderer* renderer = engine::Instantiate(*UniformRendererPrefab, UniformSection);
        engine::Node& node = renderer->GetNode();
        node.SetLocalPose(RendererPlace(index), engine::kNoRotation, kNormalScale);
        if (engine::Node* window = node.Find(kTeamWindowName)) {
            window->SetLayer(kTeamWindowLayer);
        }
        _uniformRenderers.emplace_back(renderer);
    }
}

void MobileUniformMenu::OnStart() {
    MenuUIView::OnStart();
    // Both inputs share one handler, which tells them apart by type.
    Input().AddEventReceiver(UIInputType::SELECT, this, &MobileUniformMenu::HandlePress);
    Input().AddEventReceiver(UIInputType::BACK, this, &MobileUniformMenu::HandlePress);
}

void MobileUniformMenu::Show(TeamSide teamSide, eTeam team, int menuId) {
    _teamSide = teamSide;
    GetNode().SetActive(true);
    UncheckAllUniform();
    // The last choice is kept only where there is one: a window that never had an entry starts on the first.
    const bool keepsChoice =
        std::exchange(_team, team) == team && _choosenUniformIndex >= 0 && (!_uniformsData.empty() || menuId < 0);
    // The new list is read after keepsChoice is settled, because that test looks at whether the
    // old list was empty. For the same club, a window still open keeps its choice whatever the id,
    // and a closed one keeps it for a negative id.
    _uniformsData = UniformsForSide(eTeamExtension::GetUniformMenuData(team), teamSide == TeamSide::Home);
    // Entries beyond the rows are dropped, so of four uniforms the last could not be chosen here.
    _uniformsData.resize(std::min(_uniformsData.size(), _uniformRenderers.size()));
    for (std::size_t index = 0; index < _uniformRenderers.size(); ++index) {
        _uniformRenderers[index]->GetNode().SetActive(index < _uniformsData.size());
        if (index < _uniformsData.size()) {
            _uniformRenderers[index]->SetData(_uniformsData[index]);
        }
    }
    // The kept choice is an index, not an id. If the side changes, index 0 means the other side's
    // standard uniform.
    const int wanted = keepsChoice ? _choosenUniformIndex : SidePositionOfUniform(menuId);
    // A place outside the list falls back to the first entry: id 5 gives place 4, which three
    // entries do not have.
    _indexOfUniformWhenEntered = wanted < std::ssize(_uniformsData) ? wanted : 0;
    SetSelected(_indexOfUniformWhenEntered);
}

void MobileUniformMenu::SetSelected(int index) {
    // For a club without entries Show also ends here, before the sound and without touching the
    // last choice.
    if (index < 0 || index >= std::ssize(_uniformsData)) {
        return;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
    _choosenUniformIndex = index;
    for (int place = 0; place < kUniformCount; ++place) {
        const bool isChosen = place == index;
        engine::Node& node = _uniformRenderers[place]->GetNode();
        // The place is worked out from the row number each time, so the offset never adds up. Row
        // 1 stands at -15, -133 when chosen and at 0, -133 otherwise.
        node.SetLocalPosition(isChosen ? RendererPlace(place) + kSelectedOffset : RendererPlace(place));
        node.SetLocalScale(isChosen ? kSelectedScale : kNormalScale);
        _uniformRenderers[place]->SetSelected(isChosen);
    }
}

void MobileUniformMenu::Hide() {
    if (!_uniformsData.empty()) {
        // The list is emptied before the event is raised, so a handler that calls Hide again does
        // not report twice. The index is in range because Show picks an entry whenever the list
        // has any.
        OnUniformSelected.Raise(std::exchange(_uniformsData, {}).at(_choosenUniformIndex).Id);
    }
    GetNode().SetActive(false);
}

bool MobileUniformMenu::SelectOnPress(UIInputState state, int index) {
    if (state != UIInputState::DOWN) {
        return false;
    }
    SetSelected(index);
    return true;
}

// This clears the marks alone; the chosen index, the offset and the scale stay.
void MobileUniformMenu::UncheckAllUniform() const {
    for (UIUniformRenderer* renderer : _uniformRenderers) {
        renderer->SetSelected(false);
    }
}

void MobileUniformMenu::ResetScaleOnAllUniform() const {
    for (const UIUniformRenderer* renderer : _uniformRenderers) {
        renderer->GetNode().SetLocalScale(kNormalScale);
    }
}

bool MobileUniformMenu::HandleStartInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // Indexes count from 0, so 2 is the third row. The press counts as handled even if that row
    // has no entry.
    return SelectOnPress(state, 2);
}

bool MobileUniformMenu::HandleBumperLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    return SelectOnPress(state, 0);
}

bool MobileUniformMenu::HandleBumperRightInput(UIElement* element, Device device, UIInputType type,
                                               UIInputState state) {
    return SelectOnPress(state, 1);
}

bool MobileUniformMenu::HandlePress(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN) {
        return false;
    }
    if (type == UIInputType::BACK) {
        // Going back first returns to the entry that the window opened on. Hide then reports that
        // one, so listeners get an id for either button.
        SetSelected(_indexOfUniformWhenEntered);
    }
    Hide();
    return true;
}

}  // namespace game
