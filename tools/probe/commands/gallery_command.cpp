#include "probe/command.h"
#include "probe/gallery.h"

namespace probe {
namespace {

class GalleryCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("folder", _folder, "Where the pictures go").Required().InExistingFolder();
        arguments.Add("galleries", _names, "The galleries to draw; all by default").OneOf(Gallery::Names());
    }

    void Run(const RunOptions& options) override {
        std::filesystem::create_directories(_folder);
        for (const std::string& name : _names.empty() ? Gallery::Names() : _names) {
            fmt::print(stderr, "Drawing {}\n", name);
            Harness harness(options);
            harness.OpenRenderer();
            Gallery::Find(name)->run(harness, _folder);
            harness.Finish();
        }
    }

private:
    engine::Path _folder;
    std::vector<std::string> _names;
};

const CommandEntry kGalleryCommand("gallery", "Writes contact sheets and film strips", MakeCommand<GalleryCommand>);

}  // namespace
}  // namespace probe
