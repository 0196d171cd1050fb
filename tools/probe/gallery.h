#pragma once

#include <string>
#include <vector>

#include "probe/harness/harness.h"
#include "probe/harness/registered.h"

namespace probe {

/// A part of `zarvo-probe gallery`, declared as a constant in tools/probe/galleries/. It gets a run that has not
/// booted, with the renderer open, and writes its pictures into the folder.
struct Gallery : Registered<Gallery> {
    Gallery(std::string name, void (*draw)(Harness&, const engine::Path& folder))
        : Registered(std::move(name)), run(draw) {
        Register(this);
    }

    void (*run)(Harness&, const engine::Path& folder);
};

/// Pictures in rows, each with a caption below it. One row of a movement's frames is a film strip.
class ContactSheet {
public:
    ContactSheet(int columns, int cellWidth, int cellHeight);

    /// Scales the picture to fit its cell.
    void Add(const engine::Image& picture, std::string caption = {});
    void Save(const engine::Path& file) const;

private:
    struct Cell {
        engine::Image picture;
        std::string caption;
    };

    int _columns;
    engine::Vec2 _cellSize;
    std::vector<Cell> _cells;
};

}  // namespace probe
