/*
 * Keeps the list of enabled interface roots and fits those in screen space to the window. A root
 * joins the list in OnEnable and leaves it in OnDisable; All, Main and Broadcast go through it in
 * the order of joining. FitScreen sets the size and scale on which the conversions between pixels,
 * local units and the world rest.
 */
#include "engine/ui/ui_root.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "engine/scene/call.h"
#include "engine/scene/class_cast.h"
#include "engine/ui/drawing/widget_drawer.h"

namespace engine {
namespace {

constexpr float kRootWorldHeight = 2.0f;

struct EnabledRoots {
    std::vector<Ref<UiRoot>> roots;
};

Vec2 WindowPixels() {
    // At least one pixel each way, since the callers divide by it.
    return glm::max(Global<Screen>().Size(), Vec2(1.0f));
}

}  // namespace

ENGINE_TYPE(UiRoot, Panel) {
    type.Field("space", &UiRoot::_space);
}

std::vector<UiRoot*> UiRoot::All() {
    std::vector<UiRoot*> roots;
    All(roots);
    return roots;
}

void UiRoot::All(std::vector<UiRoot*>& roots) {
    const std::vector<Ref<UiRoot>>& enabled = Global<EnabledRoots>().roots;
    roots.assign(enabled.begin(), enabled.end());
}

UiRoot* UiRoot::On(const Node& node) {
    // The class is final: a cast finds only a root itself, without comparing the names of every other class on the way.
    for (Component* component : node.Components()) {
        if (UiRoot* root = ClassCast<UiRoot>(component)) {
            return root;
        }
    }
    return nullptr;
}

UiRoot* UiRoot::Main() {
    for (UiRoot* root : Global<EnabledRoots>().roots) {
        if (root->_space == UiSpace::Screen) {
            return root;
        }
    }
    return nullptr;
}

void UiRoot::Broadcast(std::string_view method) {
    // Goes through a copy, because a called method may enable or disable roots and so change the
    // list. The check skips a root that is gone by its turn.
    for (const Ref<UiRoot>& root : std::vector(Global<EnabledRoots>().roots)) {
        if (root) {
            CallByNameInChildren(root->GetNode(), method);
        }
    }
}

Vec2 UiRoot::ScreenToLocal(Vec2 pixel) const {
    // In a window of 1280 x 720 with a root of 1920 x 1080, pixel (0, 0) becomes (-960, -540) and
    // the middle pixel (640, 360) becomes the origin.
    return (pixel / WindowPixels() - 0.5f) * Size();
}

Vec2 UiRoot::LocalToScreen(Vec2 point) const {
    return (point / Size() + 0.5f) * WindowPixels();
}

Vec3 UiRoot::ScreenToWorld(Vec2 pixel) const {
    return GetNode().TransformPoint(Vec3(ScreenToLocal(pixel), 0.0f));
}

Vec2 UiRoot::WorldToScreen(const Vec3& point) const {
    return LocalToScreen(Vec2(GetNode().InverseTransformPoint(point)));
}

void UiRoot::FitScreen() {
    if (_space != UiSpace::Screen) {
        return;
    }
    const Vec2 pixels = WindowPixels();
    // The larger factor keeps both axes at or above the design size. 1280 x 720 gives 1.5 and 1920
    // x 1080; 1024 x 768 gives 1.875 and 1920 x 1440.
    const Vec2 size = pixels * std::max(kDesignSize.x / pixels.x, kDesignSize.y / pixels.y);
    // Every layout update calls this, so an unchanged window must not disturb the size or the
    // scale.
    if (size != Size()) {
        SetSize(size);
        GetNode().SetLocalScale(Vec3(kRootWorldHeight / size.y));
    }
}

void UiRoot::OnEnable() {
    Panel::OnEnable();
    Global<EnabledRoots>().roots.push_back(this);
    Global<WidgetDrawer>().Attach();
    FitScreen();
}

void UiRoot::OnDisable() {
    Panel::OnDisable();
    std::erase(Global<EnabledRoots>().roots, this);
}

}  // namespace engine
