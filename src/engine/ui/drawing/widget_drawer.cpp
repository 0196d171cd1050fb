#include "engine/ui/drawing/widget_drawer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/text/glyph_page.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_layout.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

constexpr float kLeastPixelsPerUnit = 0.02f;
/// How far, in pixels, the corners of a picture may stray from the rectangle that they make and still be taken for it.
constexpr float kCornerPixels = 0.01f;
// Glyphs of a widget that is being scaled or seen in perspective come in this many sizes per doubling.
constexpr float kDensityStepsPerOctave = 4.0f;
/// A batch given back with more than this many times the room it used lets the room go.
constexpr std::size_t kMostRoomPerUse = 4;

UiRect TriangleBounds(std::span<const UiTriangle> triangles) {
    UiRect bounds{Vec2(kFloatMax), Vec2(-kFloatMax)};
    for (const UiTriangle& triangle : triangles) {
        for (const UiVertex& corner : triangle.corners) {
            bounds = bounds.Union({corner.position, corner.position});
        }
    }
    return bounds;
}

}  // namespace

struct WidgetDrawer::Scratch {
    struct OpenBatch {
        Batch batch;
        /// What it covers, in the root's units.
        std::vector<UiRect> areas;
    };

    std::vector<WalkedWidget> walked;
    std::vector<UiRoot*> roots;
    UiMesh mesh;
    /// The first `openCount` are the batches of the root being batched; the others keep their room for later roots.
    std::vector<OpenBatch> open;
    std::size_t openCount = 0;
    /// How many vertices each batch of a camera's last collection had, by its place in it, for the cameras that
    /// live.
    std::vector<std::pair<const Camera*, std::vector<std::size_t>>> lastSizes;
    /// Those of the camera being collected for.
    std::vector<std::size_t>* sizes = nullptr;
    /// Batches given back once drawn, with their room, the last of them to be taken first.
    std::vector<Batch> spare;
    /// Where the last collection's batches lie, until they are given back.
    const BatchList* collectedInto = nullptr;
    std::size_t firstCollected = 0;
    std::size_t collectedCount = 0;

    void FindSizesOf(const Camera& camera) {
        auto known = std::ranges::find(lastSizes, &camera, &std::pair<const Camera*, std::vector<std::size_t>>::first);
        if (known == lastSizes.end()) {
            const std::vector<Ref<Camera>> cameras = Camera::All();
            std::erase_if(lastSizes, [&cameras](const auto& entry) {
                return std::ranges::none_of(cameras,
                                            [&entry](const Ref<Camera>& alive) { return alive.Get() == entry.first; });
            });
            known = lastSizes.emplace(lastSizes.end(), &camera, std::vector<std::size_t>());
        }
        sizes = &known->second;
    }
};

namespace {

using Scratch = WidgetDrawer::Scratch;

/// Makes the batches of one root for one camera.
class RootBatcher {
public:
    /// `place` is where the root's first batch comes among those of the collection.
    RootBatcher(const UiRoot& root, const Camera& camera, Scratch& scratch, std::size_t place)
        : _root(root), _camera(camera), _scratch(scratch), _mesh(scratch.mesh), _place(place) {}

    void AppendTo(BatchList& batches) {
        _scratch.openCount = 0;
        WalkWidgets(_root, _scratch.walked);
        for (const WalkedWidget& item : _scratch.walked) {
            if (item.widget != nullptr) {
                AddWidget(item);
            }
        }
        for (Scratch::OpenBatch& open : Open()) {
            batches.push_back(std::move(open.batch));
        }
    }

    std::size_t BatchCount() const { return _scratch.openCount; }

private:
    std::span<Scratch::OpenBatch> Open() const { return std::span(_scratch.open).first(_scratch.openCount); }

    float PixelsPerUnit(const Node& node) const {
        const Vec2 origin(_camera.WorldToScreenPoint(node.Position()));
        return Distance(origin, Vec2(_camera.WorldToScreenPoint(node.TransformPoint(kUp * 100.0f)))) / 100.0f;
    }

    void BeginMesh(const Node& node) {
        const float density = std::max(PixelsPerUnit(node), kLeastPixelsPerUnit);
        const bool isOnScreen = _root.Space() == UiSpace::Screen;
        if (isOnScreen && std::abs(density / _rootDensity - 1.0f) < 0.001f) {
            _mesh.Begin(_rootDensity, glm::fract(Vec2(_camera.WorldToScreenPoint(node.Position()))));
            return;
        }
        const float step = std::ceil(std::log2(density) * kDensityStepsPerOctave) / kDensityStepsPerOctave;
        _mesh.Begin(std::exp2(step), std::nullopt);
    }

    void Clip(const Node& node, const Panel& panel) {
        const UiRect window = ConvertRect(panel.LocalRect(), panel.GetNode(), &node);
        const UiRect bounds = TriangleBounds(_mesh.Triangles());
        if (!window.Overlaps(bounds)) {
            _mesh.Triangles().clear();
        } else if (!window.Contains(bounds.min) || !window.Contains(bounds.max)) {
            _mesh.KeepHalfPlane(window.min, {1, 0});
            _mesh.KeepHalfPlane(window.min, {0, 1});
            _mesh.KeepHalfPlane(window.max, {-1, 0});
            _mesh.KeepHalfPlane(window.max, {0, -1});
        }
    }

    void AddWidget(const WalkedWidget& item) {
        const Node& node = item.widget->GetNode();
        const Vec4 color =
            item.widget->DrawColor(item.focus).ToVec4() * Vec4(Vec3(item.brightness), item.alpha * item.entranceAlpha);
        if (color.a <= 0.0f) {
            return;
        }
        BeginMesh(node);
        item.widget->Fill(_mesh, color);
        for (const Panel* panel = item.clip; panel != nullptr; panel = OuterClip(*panel)) {
            Clip(node, *panel);
        }
        const bool hidesTheView = HidesTheView(item);
        if (hidesTheView) {
            // Nothing that the root has drawn so far would show, such as a screen's plain backing under its picture.
            _scratch.openCount = 0;
        }
        std::span<const UiTriangle> rest = _mesh.Triangles();
        while (!rest.empty()) {
            std::size_t count = 1;
            while (count < rest.size() && rest[count].texture == rest.front().texture) {
                ++count;
            }
            AddRun(item, rest.first(count), hidesTheView);
            rest = rest.subspan(count);
        }
    }

    /// Whether the widget's mesh is an opaque picture over the whole of the camera's view: one rectangle, two triangles
    /// of a picture every pixel of which is opaque, in colours that are too, unmasked, on the screen. Drawn over what
    /// is there, it leaves nothing of it.
    bool HidesTheView(const WalkedWidget& item) const {
        const std::span<const UiTriangle> triangles = _mesh.Triangles();
        if (_root.Space() != UiSpace::Screen || item.mask != nullptr || triangles.size() != 2) {
            return false;
        }
        const UiTexture texture = triangles.front().texture;
        if (texture == nullptr || *texture == nullptr || triangles.back().texture != texture ||
            !(*texture)->IsOpaque()) {
            return false;
        }
        const Mat4& toWorld = item.widget->GetNode().WorldMatrix();
        std::vector<Vec2> corners;
        for (const UiTriangle& triangle : triangles) {
            for (const UiVertex& corner : triangle.corners) {
                if (corner.color.a < 1.0f) {
                    return false;
                }
                const Vec3 world = Vec3(toWorld * Vec4(corner.position, 0.0f, 1.0f)) + item.entranceOffset;
                corners.emplace_back(_camera.WorldToScreenPoint(world));
            }
        }
        Vec2 min(kFloatMax);
        Vec2 max(-kFloatMax);
        for (const Vec2& corner : corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
        const Rect view = _camera.PixelRect();
        if (min.x > view.x + kCornerPixels || min.y > view.y + kCornerPixels ||
            max.x < view.x + view.width - kCornerPixels || max.y < view.y + view.height - kCornerPixels) {
            return false;
        }
        // Each corner of the triangles must be one of the rectangle's, numbered by the sides that it lies on; the two
        // halves of the rectangle each leave out one corner, and those two are opposite.
        std::array<unsigned, 2> leftOut{};
        for (std::size_t half = 0; half < leftOut.size(); ++half) {
            unsigned taken = 0;
            for (std::size_t index = 0; index < 3; ++index) {
                const Vec2& corner = corners[half * 3 + index];
                const bool isRight = std::abs(corner.x - max.x) <= kCornerPixels;
                const bool isTop = std::abs(corner.y - max.y) <= kCornerPixels;
                if ((!isRight && std::abs(corner.x - min.x) > kCornerPixels) ||
                    (!isTop && std::abs(corner.y - min.y) > kCornerPixels)) {
                    return false;
                }
                taken |= 1u << (static_cast<unsigned>(isRight) + 2u * static_cast<unsigned>(isTop));
            }
            if (std::popcount(taken) != 3) {
                return false;
            }
            leftOut[half] = static_cast<unsigned>(std::countr_zero(~taken));
        }
        return (leftOut[0] ^ leftOut[1]) == 3u;
    }

    /// The earliest batch of these textures, opaque or not, that nothing overlapping has been drawn over since.
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Texture>& mask, const UiRect& area,
                    bool isOpaque) {
        Scratch::OpenBatch* found = nullptr;
        const std::span<Scratch::OpenBatch> opened = Open();
        for (auto open = opened.rbegin(); open != opened.rend(); ++open) {
            if (open->batch.texture == texture && open->batch.mask == mask && open->batch.isOpaque == isOpaque) {
                found = &*open;
            }
            if (std::ranges::any_of(open->areas, [&area](const UiRect& other) { return other.Overlaps(area); })) {
                break;
            }
        }
        if (found == nullptr) {
            found = &OpenNext();
            found->batch.texture = texture;
            found->batch.mask = mask;
            found->batch.isOpaque = isOpaque;
            found->batch.depthTest = _root.Space() == UiSpace::World;
            found->batch.sortingOrder = _root.SortingOrder();
        }
        found->areas.push_back(area);
        return found->batch;
    }

    /// A batch made empty, with as much room as the batch in its place had the last time.
    Scratch::OpenBatch& OpenNext() {
        if (_scratch.openCount == _scratch.open.size()) {
            _scratch.open.emplace_back();
        }
        Scratch::OpenBatch& open = _scratch.open[_scratch.openCount];
        const std::size_t place = _place + _scratch.openCount;
        ++_scratch.openCount;
        // A batch handed out has left its husk here; one that a later widget covered up is still here, with its room.
        if (open.batch.vertices.capacity() == 0 && !_scratch.spare.empty()) {
            std::swap(open.batch, _scratch.spare.back());
            _scratch.spare.pop_back();
        }
        open.batch.vertices.clear();
        open.batch.indices.clear();
        open.batch.texture = nullptr;
        open.batch.mask = nullptr;
        open.batch.material = nullptr;
        open.batch.depthTest = false;
        open.batch.isOpaque = false;
        open.batch.sortingOrder = 0;
        open.areas.clear();
        if (place < _scratch.sizes->size()) {
            open.batch.vertices.reserve((*_scratch.sizes)[place]);
            open.batch.indices.reserve((*_scratch.sizes)[place]);
        }
        return open;
    }

    void AddRun(const WalkedWidget& item, std::span<const UiTriangle> run, bool isOpaque) {
        const Node& node = item.widget->GetNode();
        const Vec2 slide(_root.GetNode().InverseTransformVector(item.entranceOffset));
        const UiTexture texture = run.front().texture;
        Batch& batch = BatchFor(texture != nullptr ? *texture : GlyphPage::Get().GetTexture(),
                                item.mask != nullptr ? item.mask->ClipTexture() : nullptr,
                                ConvertRect(TriangleBounds(run), node, &_root.GetNode()).Moved(slide), isOpaque);
        const UiRect maskRect = item.mask != nullptr ? ConvertRect(item.mask->LocalRect(), item.mask->GetNode(), &node)
                                                     : UiRect{Vec2(0.0f), Vec2(1.0f)};
        const Mat4& toWorld = node.WorldMatrix();
        for (const UiTriangle& triangle : run) {
            for (const UiVertex& corner : triangle.corners) {
                const Vec4 color = glm::clamp(corner.color, 0.0f, 1.0f);
                batch.indices.push_back(static_cast<std::uint32_t>(batch.vertices.size()));
                batch.vertices.push_back({Vec3(toWorld * Vec4(corner.position, 0.0f, 1.0f)) + item.entranceOffset,
                                          corner.uv, Color{color.r, color.g, color.b, color.a},
                                          (corner.position - maskRect.min) / maskRect.Size()});
            }
        }
    }

    const UiRoot& _root;
    const Camera& _camera;
    Scratch& _scratch;
    UiMesh& _mesh;
    const std::size_t _place;
    const float _rootDensity = std::max(PixelsPerUnit(_root.GetNode()), kLeastPixelsPerUnit);
};

void BatchVisibleRoots(const Camera& camera, Scratch& scratch, BatchList& batches) {
    std::size_t place = 0;
    UiRoot::All(scratch.roots);
    for (UiRoot* root : scratch.roots) {
        const bool isSeen =
            root->Space() == UiSpace::Screen
                ? camera.overlay
                : camera.Sees(Bounds::FromMinMax(Vec3(root->LocalRect().min, 0.0f), Vec3(root->LocalRect().max, 0.0f))
                                  .Transformed(root->GetNode().WorldMatrix()));
        if (isSeen && camera.layerMask.Contains(root->GetNode().Layer())) {
            RootBatcher batcher(*root, camera, scratch, place);
            batcher.AppendTo(batches);
            place += batcher.BatchCount();
        }
    }
}

}  // namespace

void WidgetDrawer::Attach() {
    if (!std::exchange(_isAttached, true)) {
        Global<Graphics>().OnCollectBatches.Add(this, &WidgetDrawer::Collect);
        Global<Graphics>().OnBatchesDrawn.Add(this, &WidgetDrawer::TakeBack);
    }
}

WidgetDrawer::WidgetDrawer() : _scratch(std::make_unique<Scratch>()) {}

WidgetDrawer::~WidgetDrawer() = default;

void WidgetDrawer::Collect(const Camera& camera, BatchList& batches) {
    WidgetLayout::Update();
    const auto first = static_cast<std::ptrdiff_t>(batches.size());
    _scratch->FindSizesOf(camera);
    BatchVisibleRoots(camera, *_scratch, batches);
    if (batches.begin() + first != batches.end() && GlyphPage::Get().IsFull()) {
        GlyphPage::Get().Clear();
        batches.erase(batches.begin() + first, batches.end());
        BatchVisibleRoots(camera, *_scratch, batches);
    }
    _scratch->sizes->clear();
    for (auto batch = batches.begin() + first; batch != batches.end(); ++batch) {
        _scratch->sizes->push_back(batch->vertices.size());
    }
    _scratch->collectedInto = &batches;
    _scratch->firstCollected = static_cast<std::size_t>(first);
    _scratch->collectedCount = batches.size() - _scratch->firstCollected;
}

void WidgetDrawer::TakeBack(BatchList& batches) {
    Scratch& scratch = *_scratch;
    if (std::exchange(scratch.collectedInto, nullptr) != &batches ||
        scratch.firstCollected + scratch.collectedCount > batches.size()) {
        return;
    }
    for (std::size_t place = scratch.firstCollected + scratch.collectedCount; place-- > scratch.firstCollected;) {
        Batch& batch = scratch.spare.emplace_back(std::move(batches[place]));
        // The pictures are not held for a batch that may never be drawn again.
        batch.texture = nullptr;
        batch.mask = nullptr;
        batch.material = nullptr;
        // Nor is the room that a crowded screen, long gone, needed.
        if (batch.vertices.capacity() > kMostRoomPerUse * batch.vertices.size()) {
            batch.vertices = std::vector<BatchVertex>();
            batch.indices = std::vector<std::uint32_t>();
        }
    }
}

}  // namespace engine
