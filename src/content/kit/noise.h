#pragma once

#include "platform/math/vector.h"

namespace velmora {

// Noise for painted textures. Each function gives 0..1, depends only on its arguments, and repeats whenever `at` moves
// by 1 along either axis, so a texture painted from (0, 0) to (1, 1) tiles.

/// An unrelated value for each pair of whole numbers: the shade of one brick or one plank.
float Hash(int x, int y, int seed = 0);

/// How many features fit across a tile, and down it.
struct Cells {
    int x = 1;
    int y = 1;
};

/// Smooth blobs. Unequal cells stretch them into grain or streaks.
float Noise(Vec2 at, Cells cells, int seed = 0);

/// Layers of noise, each twice as fine and half as strong as the one before: stains, clouds, stone.
float FractalNoise(Vec2 at, Cells cells, int layers, int seed = 0);

/// Where a point lies in a pattern of irregular cells: pebbles, cracks, flagstones. Distances are in cells.
struct Cell {
    float toCentre = 0;
    float toEdge = 0;
    /// The same all over one cell.
    float shade = 0;
};
Cell CellAt(Vec2 at, int cells, int seed = 0);

}  // namespace velmora
