#pragma once

#include <vector>

#include "engine/ui/widgets/panel.h"

namespace engine {

ENGINE_ENUM(UiSpace, Screen, World);

/// The top of a tree of widgets, drawn by the cameras that see its layer.
///
/// In screen space it covers the window, with its origin in the middle, and scales itself to two world units of
/// height. It is 1080 units high, and higher only where the window is too narrow to show 1920 units across. In world
/// space it keeps the size and transform that it was given, and is hidden by what stands before it.
class UiRoot final : public Panel {
public:
    static constexpr Vec2 kDesignSize{1920.0f, 1080.0f};

    /// The root on this node, or null. Known by its exact class, for the walks up and down the tree that ask of every
    /// node, where a failed cast of each component would cost far more.
    static UiRoot* On(const Node& node);

    /// The enabled ones, oldest first.
    static std::vector<UiRoot*> All();
    /// The same, into a list that the caller keeps.
    static void All(std::vector<UiRoot*>& roots);
    /// The first in screen space, or null.
    static UiRoot* Main();
    /// Calls a method on everything active below all roots.
    static void Broadcast(std::string_view method);

    UiSpace Space() const { return _space; }
    /// Between window pixels from the bottom-left corner and this root's units or the world. Screen space only.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    Vec2 LocalToScreen(Vec2 point) const;
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(const Vec3& point) const;

    void FitScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_DESCRIBED(UiRoot);

    UiSpace _space = UiSpace::Screen;
};

}  // namespace engine
