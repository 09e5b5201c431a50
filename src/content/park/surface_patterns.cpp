/*
 * Describes textures as functions from a place on the tile to a colour. Basic patterns colour a
 * surface; others take finished patterns and join, screw or mix them, so that they can be nested.
 * PatternTexture runs the outermost one for the pixels of an image. Places lie between 0 and 1,
 * and the details are counted in whole numbers per tile, which lets their grid meet itself where
 * the tile repeats.
 */
#include "content/park/surface_patterns.h"

#include "content/kit/noise.h"

namespace velmora {
namespace {

float Fraction(float value) {
    return value - std::floor(value);
}

/// From `at` to the nearest whole number.
float ToGridLine(float at) {
    // 2.3 gives 0.3 and 2.9 gives 0.1; the result is at most 0.5, halfway between two lines.
    return 0.5f - std::abs(Fraction(at) - 0.5f);
}

/// A brightness of 1, give or take `strength`, from noise in 0..1.
float Vary(float noise, float strength) {
    return 1 + (noise - 0.5f) * 2 * strength;
}

struct Piece {
    /// The same all over the piece.
    float luck;
    /// To the nearest upright and the nearest level joint, as shares of the tile.
    Vec2 toJoint;
};

Piece PieceAt(Vec2 at, const Bond& bond) {
    const Vec2 count{static_cast<float>(bond.columns), static_cast<float>(bond.rows)};
    const float y = at.y * count.y;
    // Moves a course sideways by `shift` for each course before it. The rows times the shift
    // should be a whole number, or the upright joints break at the tile's top and bottom edge.
    const float x = at.x * count.x + std::floor(y) * bond.shift;
    // The remainder gives a piece cut by the tile's side the same luck in both parts. With 4
    // columns and rows and a shift of 0.5, the place (0.9, 0.3) has x = 3.6 + 0.5 = 4.1 and so
    // belongs to column 0.
    return {Hash(static_cast<int>(x) % bond.columns, static_cast<int>(y), 5),
            {ToGridLine(x) / count.x, ToGridLine(y) / count.y}};
}

}  // namespace

TexturePtr PatternTexture(int size, Pattern pattern) {
    return std::make_shared<Texture>([size, pattern = std::move(pattern)] {
        Image image(size, size);
        // Takes the middle of a pixel: a size of 4 gives 0.125, 0.375, 0.625 and 0.875, so a place
        // is never exactly 0 or 1.
        const auto share = [size](int pixel) { return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size); };
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) image.at(x, y) = ToPixel(pattern({share(x), share(y)}));
        }
        return image;
    });
}

Pattern Plain(Color color) {
    return [color](Vec2) { return color; };
}

Pattern Mottled(Color color, float speckle) {
    return [=](Vec2 at) {
        return color * (Vary(FractalNoise(at, {8, 8}, 2), 0.024f) * Vary(Noise(at, {200, 200}, 1), speckle));
    };
}

Pattern Grass(Color color) {
    return [color](Vec2 at) {
        const Color dry = color * Color{1.25f, 1.08f, 0.9f, 1};
        return lerp(color, dry, FractalNoise(at, {4, 4}, 2, 2)) * Vary(Noise(at, {170, 90}, 3), 0.1f);
    };
}

Pattern Timber(Color color, Bond boards) {
    return [=](Vec2 at) {
        // The board's luck serves as the seed of its noise, so the grain changes from board to
        // board.
        const int board = static_cast<int>(PieceAt(at, boards).luck * 1000);
        // Cuts the noise into five bands and makes a zigzag between 0 and 1 of them. Squaring it
        // below keeps the dark lines narrow.
        const float rings = std::abs(Fraction(Noise(at, {9, 2}, board) * 5) - 0.5f) * 2;
        const Color late = color * Color{0.93f, 0.88f, 0.8f, 1};
        return lerp(color, late, rings * rings * 0.8f) * Vary(Noise(at, {150, 8}, board), 0.03f);
    };
}

Pattern Laid(Pattern material, Bond bond, Color joint) {
    return [=](Vec2 at) {
        const Piece piece = PieceAt(at, bond);
        const float toJoint = std::min(piece.toJoint.x, piece.toJoint.y);
        // Pure joint colour on the joint itself, pure material from `jointWidth` on.
        return lerp(joint, material(at) * Vary(piece.luck, bond.variety), smoothStep(0, bond.jointWidth, toJoint));
    };
}

Pattern Screwed(Pattern sheets, Bond bond) {
    constexpr float kMargin = 0.018f;
    constexpr float kScrewsPerTile = 10;
    return [=](Vec2 at) {
        // The distance to the joint is the same on its left and right, so one subtraction gives a
        // row of screws on both sides. The added 0.5 puts them at 0.05, 0.15 and so on, clear of
        // the tile's edge.
        const Vec2 fromScrew{PieceAt(at, bond).toJoint.x - kMargin,
                             ToGridLine(at.y * kScrewsPerTile + 0.5f) / kScrewsPerTile};
        return sheets(at) * lerp(0.62f, 1, smoothStep(0.001f, 0.0045f, length(fromScrew)));
    };
}

Pattern Chequered(Pattern first, Pattern second, int count) {
    return [=](Vec2 at) {
        const Vec2 square = at * static_cast<float>(count);
        // An even count is needed for the colours to go on alternating where the tile repeats.
        return (static_cast<int>(square.x) + static_cast<int>(square.y)) % 2 == 0 ? first(at) : second(at);
    };
}

Pattern Banded(Pattern field, Pattern band, Bond pieces) {
    return [=](Vec2 at) {
        const auto isMiddle = [](float share, int count) {
            // Whole division finds the middle only for an odd count: of 5 pieces it is number 2,
            // from 0.4 to 0.6.
            return static_cast<int>(share * static_cast<float>(count)) == count / 2;
        };
        return isMiddle(at.x, pieces.columns) || isMiddle(at.y, pieces.rows) ? band(at) : field(at);
    };
}

Pattern Striped(Color first, Color second) {
    // The distance runs from 0 to 0.5, so a change around 0.25 makes both stripes equally wide.
    return [=](Vec2 at) { return lerp(first, second, smoothStep(0.23f, 0.27f, ToGridLine(at.x + at.y))); };
}

Pattern Cobbles(Color color, int count) {
    return [=](Vec2 at) {
        const Cell stone = CellAt(at, count);
        return color * (Vary(stone.shade, 0.1f) * lerp(0.62f, 1, smoothStep(0, 0.09f, stone.toEdge)));
    };
}

Pattern TreadPlate(Color color) {
    constexpr float kStuds = 12;
    return [color](Vec2 at) {
        const Vec2 cell = at * kStuds;
        const float lean = (static_cast<int>(cell.x) + static_cast<int>(cell.y)) % 2 == 0 ? 1 : -1;
        const Vec2 local{Fraction(cell.x) - 0.5f, (Fraction(cell.y) - 0.5f) * lean};
        // The difference counts four times as much as the sum, which stretches the stud along the
        // diagonal. The lean mirrors every other cell.
        const float stud = 1 - smoothStep(0.5f, 0.75f, length(Vec2{local.x + local.y, (local.x - local.y) * 4}));
        // The second factor `lean` undoes the mirroring for the light, so all studs are brighter
        // toward greater y.
        return color * (Vary(Noise(at, {4, 4}), 0.04f) + stud * (0.1f - (local.x - local.y) * lean));
    };
}

Pattern Corrugated(Color color) {
    constexpr float kRibs = 8;
    return [color](Vec2 at) {
        const float across = Fraction(at.x * kRibs);
        // Across one rib: a broad bright face, a narrow shadow, a broad duller face and a narrow
        // highlight.
        const float light = across < 0.4f ? 1.0f : across < 0.52f ? 0.68f : across < 0.88f ? 0.9f : 1.14f;
        return color * (light * Vary(FractalNoise(at, {12, 2}, 2), 0.06f));
    };
}

Pattern Mural() {
    static constexpr Color kPaints[] = {Color::hex(0xff5d73), Color::hex(0xffc83d), Color::hex(0x22b8c8),
                                        Color::hex(0x33407a), Color::hex(0xf6f1e4)};
    constexpr int kPanels = 4;
    return [](Vec2 at) {
        const Vec2 cell = at * kPanels;
        const auto draw = [cell](int choices, int seed) {
            const float luck = Hash(static_cast<int>(cell.x), static_cast<int>(cell.y), seed);
            // The same cell and seed give the same draw again, so all pixels of a panel agree. The
            // remainder catches a luck of exactly 1.
            return static_cast<int>(luck * static_cast<float>(choices)) % choices;
        };
        // The fraction of a negated number runs backwards, which mirrors the panel.
        const Vec2 local{Fraction(draw(2, 1) == 0 ? cell.x : -cell.x), Fraction(draw(2, 2) == 0 ? cell.y : -cell.y)};
        // One panel in three, on average, gets a triangle, the others a quarter disc; both end
        // where the reach is 1.
        const float reach = draw(3, 3) == 0 ? local.x + local.y : length(local);
        const int ground = draw(5, 4);
        // The step from the ground colour is 1 to 4 out of 5, so the shape always differs from its
        // ground. Ground 3 with a draw of 2 gives paint 1.
        return lerp(kPaints[(ground + 1 + draw(4, 5)) % 5], kPaints[ground], smoothStep(0.99f, 1.01f, reach));
    };
}

}  // namespace velmora
