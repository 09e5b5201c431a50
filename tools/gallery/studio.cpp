/*
 * Takes pictures of a scene with an off-screen camera and writes them to disk. `framing` works out
 * where to stand, `shoot` aims the one shared camera and returns an image, and `save` encodes it.
 * `saveSheet` draws finished images through the renderer's overlay, captures the screen and hands
 * that to `save`. Both drawing paths call `makeCurrent` first, so that they draw in this studio
 * even when another application was current.
 */
#include "gallery/studio.h"

#include <fmt/format.h>

#include "content/content.h"
#include "platform/render/draw_list.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"
#include "playtest/virtual_clock.h"

namespace velmora {
namespace {

constexpr Vec3 kSunAngles{50, 35, 0};
constexpr float kFloorReach = 2000;
constexpr float kFramingMargin = 1.06f;
constexpr int kJpegQuality = 88;
constexpr int kLabelHeight = 26;
constexpr int kGap = 4;

// The grey box goes down before the picture, so a see-through background shows as grey. The clip
// ends at the cell's right edge, which cuts a long label short instead of letting it run over its
// neighbour.
void DrawCell(DrawList& list, Vec2 corner, const LabelledPicture& cell) {
    const Vec2 size{static_cast<float>(cell.picture.width()), static_cast<float>(cell.picture.height())};
    list.save();
    list.clip({corner, corner + size + Vec2{0, kLabelHeight}});
    list.box({corner, corner + size}, {.color = Color::hex(0x3a4252)});
    list.image({corner, corner + size}, std::make_shared<Texture>(cell.picture, Texture::Wrap::Clamp));
    list.text(corner + Vec2{4, size.y + kLabelHeight / 2.0f}, cell.label, {.size = 16});
    list.restore();
}

}  // namespace

Shot Shot::framing(const Bounds& bounds, float yaw, float pitch) const {
    const Quat heading = Quat::euler(pitch, yaw, 0);
    // How far the view opens per unit of distance, made a little smaller by the margin so the
    // subject keeps off the edges.
    const float slope = std::tan(fieldOfView * kDegToRad / 2) / kFramingMargin;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    float back = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = inverse(heading) * (bounds.corner(i) - bounds.center());
        // Each corner, turned into the camera's axes, asks for a distance at which it still fits,
        // and the farthest wins. A nearer corner has a negative z and asks for more. For a cube
        // reaching 1 each way, seen straight on at 30 degrees, that is 1 / 0.2528 + 1, or about
        // 4.96.
        back = std::max(back, std::max(std::abs(corner.x) / aspect, std::abs(corner.y)) / slope - corner.z);
    }
    Shot shot = *this;
    shot.target = bounds.center();
    shot.eye = shot.target - heading * kForward * back;
    return shot;
}

Bounds VisibleBounds(const GameObject& object) {
    std::optional<Bounds> all;
    for (MeshRenderer* renderer : object.getAllInChildren<MeshRenderer>()) {
        // The first mesh starts from its own bounds, so the origin is not drawn in by an empty
        // box. With no running mesh the result is a default `Bounds`.
        if (renderer->isRunning()) all = renderer->bounds().including(all.value_or(renderer->bounds()));
    }
    return all.value_or(Bounds{});
}

Studio::Studio(std::filesystem::path folder)
    : Application({.dataDir = path(), .virtualClock = kVirtualClockStart}), folder_(std::move(folder)) {
    RegisterContent(resources());
    scene().create("sun").add<Light>().transform().setEulerAngles(kSunAngles);
    camera_ = scene().create("camera").add<Camera>();
    camera_->offScreen = true;
    camera_->cullingMask |= MaskOf(Layer::Preview);
}

GameObject& Studio::addFloor() {
    const Mesh square{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                      .normals = {kUp, kUp, kUp, kUp},
                      .subMeshes = {{0, 1, 2, 0, 2, 3}}};
    const auto grey = std::make_shared<Material>(Material{.color = Color::hex(0x9aa0a6)});
    GameObject& floor = scene().create("floor");
    // The square reaches 1 each way, so the floor ends up 4000 across.
    floor.transform().setLocalScale(kOne * kFloorReach);
    floor.add<MeshRenderer>(std::make_shared<Mesh>(square), std::vector{grey}).castsShadows = false;
    return floor;
}

Image Studio::shoot(const Shot& shot) {
    makeCurrent();
    // Eye and target must differ, since both the direction and the clip distance come from the gap
    // between them.
    camera_->transform().setPose(shot.eye, Quat::lookRotation(shot.target - shot.eye));
    camera_->fieldOfView = shot.fieldOfView;
    camera_->background = shot.background;
    const float reach = distance(shot.eye, shot.target);
    // Near clip and shadows scale with the distance: from 10 away they are 0.2 and 22, from 100
    // away 2 and the cap of 70.
    camera_->nearClip = reach / 50;
    camera_->shadowDistance = std::min(reach * 2 + 2, 70.0f);
    return service<Renderer>().picture(*camera_, shot.width, shot.height);
}

void Studio::save(const std::filesystem::path& file, const Image& picture) const {
    // An absolute `file` replaces the folder in this join, which is how pictures get to other
    // places.
    const std::filesystem::path destination = folder_ / file;
    std::filesystem::create_directories(destination.parent_path());
    if (!ReplaceFile(destination,
                     file.extension() == ".jpg" ? EncodeJpeg(picture, kJpegQuality) : EncodePng(picture))) {
        throw std::runtime_error("cannot write " + destination.string());
    }
    fmt::print("{}\n", destination.string());
}

void Studio::saveSheet(const std::filesystem::path& file, const std::vector<LabelledPicture>& pictures, int columns) {
    makeCurrent();
    const int count = static_cast<int>(pictures.size());
    const int cellWidth = pictures.at(0).picture.width() + kGap;
    const int cellHeight = pictures.at(0).picture.height() + kLabelHeight;
    // Sized from the first picture, with the rows rounded up; an empty list throws above. Four
    // pictures of 640 by 360 in two columns need 1292 by 776. The studio's screen keeps this size
    // afterwards.
    setScreen({columns * cellWidth + kGap, (count + columns - 1) / columns * cellHeight + kGap});
    Renderer& renderer = service<Renderer>();
    renderer.setOverlay([&](DrawList& list) {
        list.box({{}, list.screenSize()}, {.color = Color::hex(0x14171e)});
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            DrawCell(list,
                     {static_cast<float>(i % columns * cellWidth + kGap), static_cast<float>(row * cellHeight + kGap)},
                     pictures[i]);
        }
    });
    const Image sheet = renderer.captureScreen();
    // The overlay refers to locals of this call, so it has to be gone before returning.
    renderer.setOverlay(nullptr);
    save(file, sheet);
}

}  // namespace velmora
