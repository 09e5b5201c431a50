/*
 * Computes repeatable noise from hashed whole-number grid points, with no stored tables or state.
 * Noise blends the hashes at the four corners of a grid cell, FractalNoise adds up finer layers of
 * it, and CellAt uses hashes to place one centre in each cell. They reach Hash through TiledHash,
 * whose wrapping makes the patterns tile.
 */
#include "content/kit/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {
namespace {

float TiledHash(int x, int y, Cells cells, int seed) {
    // The remainder of a negative number is negative in C++, hence the second step: with 4 cells,
    // -1 becomes 3.
    return Hash((x % cells.x + cells.x) % cells.x, (y % cells.y + cells.y) % cells.y, seed);
}

}  // namespace

float Hash(int x, int y, int seed) {
    // Without the + 1, point (0, 0) with seed 0 would stay 0 through all the mixing.
    std::uint32_t bits = (static_cast<std::uint32_t>(x) * 0x9e3779b1U) ^ (static_cast<std::uint32_t>(y) * 0x85ebca77U) ^
                         (static_cast<std::uint32_t>(seed + 1) * 0xc2b2ae3dU);
    bits = (bits ^ (bits >> 16U)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15U)) * 0x846ca68bU;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 16U)) >> 8U) / 0x1p24f;
}

float Noise(Vec2 at, Cells cells, int seed) {
    const Vec2 scaled = at * Vec2(cells.x, cells.y);
    const int x = static_cast<int>(std::floor(scaled.x));
    const int y = static_cast<int>(std::floor(scaled.y));
    // Eased so that the slope is zero at the grid lines and no creases show there.
    const float across = smoothStep(0, 1, scaled.x - x);
    const auto row = [&](int line) {
        return lerp(TiledHash(x, line, cells, seed), TiledHash(x + 1, line, cells, seed), across);
    };
    return lerp(row(y), row(y + 1), smoothStep(0, 1, scaled.y - y));
}

float FractalNoise(Vec2 at, Cells cells, int layers, int seed) {
    float sum = 0;
    float total = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const float strength = 1.0f / (1 << layer);
        // Doubling keeps the cell counts whole, so each layer still tiles.
        sum += strength * Noise(at, {cells.x << layer, cells.y << layer}, seed + layer);
        total += strength;
    }
    return sum / total;
}

Cell CellAt(Vec2 at, int cells, int seed) {
    const Vec2 scaled = at * cells;
    Cell nearest{.toCentre = std::numeric_limits<float>::max()};
    float second = nearest.toCentre;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const int x = static_cast<int>(std::floor(scaled.x)) + neighbour % 3 - 1;
        const int y = static_cast<int>(std::floor(scaled.y)) + neighbour / 3 - 1;
        const auto hash = [&](int salt) { return TiledHash(x, y, {cells, cells}, seed + salt); };
        // Measured to the unwrapped cell, though its hash is wrapped, so distances carry on across
        // the tile's border.
        const float away = distance(scaled, {x + hash(0), y + hash(1)});
        // Must come before `nearest` changes: with 0.5 and 0.8 so far, a distance of 0.3 moves 0.5
        // into second place.
        second = std::min(second, std::max(away, nearest.toCentre));
        if (away < nearest.toCentre) nearest = {.toCentre = away, .shade = hash(2)};
    }
    nearest.toEdge = (second - nearest.toCentre) / 2;
    return nearest;
}

}  // namespace velmora
