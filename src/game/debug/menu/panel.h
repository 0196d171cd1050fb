/*
 * Adds a caption to the base control, which keeps the position and size; a title set later shows
 * from the next draw.
 */
#pragma once

#include <string>

#include "game/debug/menu/base_control.h"

namespace game::debug {

/// A framed box with a caption.
class Panel : public BaseControl {
public:
    Panel(float x, float y, float width, float height, std::string title);

    const std::string& Title() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }

protected:
    void DoRender() override;

private:
    std::string _title;
};

}  // namespace game::debug
