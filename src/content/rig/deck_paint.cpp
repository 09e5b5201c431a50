/*
 * Paints one small texture per deck colour, divided into patches for the scooter's different
 * surfaces. PaintDeck fills the patches from a livery, and AreaOf tells the mesh where to find
 * them. Both read kPatches, so moving a patch there moves the paint and the texture coordinates
 * together.
 */
#include "content/rig/deck_paint.h"

#include <array>

#include "content/kit/painter.h"

namespace velmora {
namespace {

struct Livery {
    std::string_view name;
    Color paint;
    Color accent;
};

constexpr std::array<Livery, 10> kLiveries{{
    {"blue", Color::hex(0x1f66e5), Color::hex(0xffffff)},
    {"red", Color::hex(0xe02a2a), Color::hex(0xffe9c4)},
    {"yellow", Color::hex(0xffcf1f), Color::hex(0x24262b)},
    {"green", Color::hex(0x14964a), Color::hex(0xf6e27a)},
    {"purple", Color::hex(0x8a3fd6), Color::hex(0x7df5d4)},
    {"mizuiro", Color::hex(0x5fd0f5), Color::hex(0xff7fb0)},
    {"orange", Color::hex(0xff7d1a), Color::hex(0x1c2f57)},
    {"kimidori", Color::hex(0x9ee02b), Color::hex(0x5b2a9e)},
    {"white", Color::hex(0xf2f3f5), Color::hex(0xe0392f)},
    {"black", Color::hex(0x25272d), Color::hex(0xe8b93c)},
}};

constexpr Color kGripTape = Color::hex(0x2b2d33);
constexpr Color kSteel = Color::hex(0xc4cad2);
constexpr Color kRubber = Color::hex(0x1d1e22);
constexpr Color kTyre = Color::hex(0xefeadc);
constexpr int kTextureSize = 128;

/// In the order of `DeckPatch`.
constexpr std::array<DeckPatchArea, 7> kPatches{{
    {{0, 0}, {0.25f, 1}},
    {{0.25f, 0}, {0.5f, 1}},
    {{0.5f, 0}, {0.75f, 0.75f}},
    {{0.75f, 0}, {1, 0.5f}},
    {{0.5f, 0.75f}, {0.75f, 1}},
    {{0.75f, 0.5f}, {1, 0.75f}},
    {{0.75f, 0.75f}, {1, 1}},
}};

// Must come before any shape of a patch, because it sets the frame in which their coordinates run
// from 0 to 1.
void Begin(Painter& painter, DeckPatch patch, Color ground) {
    const DeckPatchArea& area = kPatches[static_cast<int>(patch)];
    painter.frame(area.from, area.to);
    painter.fill(ground);
}

void PaintBand(Painter& painter, float top, float bottom, Color color) {
    // The box runs from -1 to 2, well past the frame's 0 to 1, so that the band reaches both
    // sides. It counts on the frame to cut off the rest.
    painter.fill(PaintShape::box({-1, top}, {2, bottom}), color);
}

void PaintChevron(Painter& painter, float tip, float depth, Color color) {
    // The arms trail the tip by 0.09. With tip 0.2 and depth 0.1, the middle covers 0.2 to 0.3 and
    // the sides 0.29 to 0.39.
    const float back = tip + 0.09f;
    painter.fill(PaintShape::polygon(
                     {{0.5f, tip}, {1, back}, {1, back + depth}, {0.5f, tip + depth}, {0, back + depth}, {0, back}}),
                 color);
}

Image PaintDeck(const Livery& livery) {
    Painter painter(kTextureSize, kTextureSize);
    Begin(painter, DeckPatch::GripTape, kGripTape);
    PaintChevron(painter, 0.36f, 0.07f, livery.paint);
    PaintChevron(painter, 0.47f, 0.03f, livery.paint);

    Begin(painter, DeckPatch::Underside, livery.paint);
    for (const float tip : {0.2f, 0.42f, 0.64f}) PaintChevron(painter, tip, 0.1f, livery.accent);

    Begin(painter, DeckPatch::Stem, livery.paint);
    PaintBand(painter, 0.2f, 0.23f, livery.accent);
    PaintBand(painter, 0.26f, 0.29f, livery.accent);

    // From the hub on one side, over the tread, to the hub on the other.
    Begin(painter, DeckPatch::Wheel, kSteel);
    // The order matters: the tyre band covers the middle of this one, which leaves paint at 0.14
    // to 0.3 and 0.7 to 0.86, and steel outside.
    PaintBand(painter, 0.14f, 0.86f, livery.paint);
    PaintBand(painter, 0.3f, 0.7f, kTyre);

    Begin(painter, DeckPatch::Paint, livery.paint);
    Begin(painter, DeckPatch::Steel, kSteel);
    Begin(painter, DeckPatch::Rubber, kRubber);
    return painter.image();
}

}  // namespace

DeckPatchArea AreaOf(DeckPatch patch) {
    const DeckPatchArea& area = kPatches[static_cast<int>(patch)];
    // Relies on the enum's order: patches from Paint onwards have a single colour. A patterned
    // patch must be listed before Paint.
    const bool isPlain = patch >= DeckPatch::Paint;
    // A plain patch shrinks to its centre: Paint gives (0.625, 0.875) for both corners. The others
    // lose 0.03 per side, nearly 4 of the 128 pixels.
    const Vec2 inset = isPlain ? (area.to - area.from) / 2 : Vec2{0.03f, 0.03f};
    return {area.from + inset, area.to - inset};
}

TexturePtr DeckTexture(std::string_view colorName) {
    const auto* livery = std::ranges::find(kLiveries, colorName, &Livery::name);
    if (livery == kLiveries.end()) return nullptr;
    // The lambda may keep the pointer for later painting, because kLiveries lives as long as the
    // program.
    return std::make_shared<Texture>([livery] { return PaintDeck(*livery); }, Texture::Wrap::Clamp);
}

}  // namespace velmora
