/*
 * Draws the named galleries, or all of them, into a folder. Each gallery gets a fresh harness with
 * its own renderer, which is finished before the next begins.
 */
#include "engine/render/screen.h"
#include "probe/command.h"
#include "probe/gallery.h"

namespace probe {
namespace {

class GalleryCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("folder", _folder, "Where the pictures go").Required().InExistingFolder();
        arguments.Add("galleries", _names, "The galleries to draw; all by default").OneOf(Gallery::Names());
        arguments.Add("--width", _width, "The screen's width in pixels").Between(kSmallestSide, kLargestSide);
        arguments.Add("--height", _height, "The screen's height in pixels").Between(kSmallestSide, kLargestSide);
    }

    void Run(const RunOptions& options) override {
        // The argument's check asks only that the parent folder exists; the folder itself is made
        // here, and one that is there already is no error.
        std::filesystem::create_directories(_folder);
        for (const std::string& name : _names.empty() ? Gallery::Names() : _names) {
            fmt::print(stderr, "Drawing {}\n", name);
            Harness harness(options);
            // The order matters: engine::Global names no harness, so this one is made current
            // before the screen is looked up, and the screen has its size before the renderer
            // opens.
            harness.MakeCurrent();
            engine::Global<engine::Screen>().ReportSize(_width, _height);
            harness.OpenRenderer();
            Gallery::Find(name)->run(harness, _folder);
            harness.Finish();
        }
    }

private:
    static constexpr int kSmallestSide = 240;
    static constexpr int kLargestSide = 7680;

    engine::Path _folder;
    std::vector<std::string> _names;
    int _width = 1280;
    int _height = 720;
};

const CommandEntry kGalleryCommand("gallery", "Writes contact sheets and film strips", MakeCommand<GalleryCommand>);

}  // namespace
}  // namespace probe
