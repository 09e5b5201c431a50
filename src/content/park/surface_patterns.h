#pragma once

#include <functional>

#include "platform/math/vector.h"
#include "platform/render/texture.h"

/// What the surfaces of the world are painted with.
namespace velmora {

/// The colour at each point of a tile from (0, 0) to (1, 1). It repeats without a seam.
using Pattern = std::function<Color(Vec2)>;

/// A square texture of that many pixels, painted when it is first drawn.
TexturePtr PatternTexture(int size, Pattern pattern);

/// Pieces in rows, with joints between them.
struct Bond {
    int columns = 1;
    int rows = 1;
    /// How far each row is shifted against the one before, in pieces.
    float shift = 0;
    /// As a share of the tile.
    float jointWidth = 0.004f;
    /// How much the pieces' brightness differs.
    float variety = 0.04f;
};

Pattern Plain(Color color);
/// Cloudy, with a fine speckle of that strength.
Pattern Mottled(Color color, float speckle);
Pattern Grass(Color color);
/// Boards whose grain runs down the tile.
Pattern Timber(Color color, Bond boards);
/// `material` cut into pieces, with `joint` between them.
Pattern Laid(Pattern material, Bond bond, Color joint);
/// Sheets held by a row of screws along their edges.
Pattern Screwed(Pattern sheets, Bond bond);
/// `first` and `second` in turn, `count` squares across.
Pattern Chequered(Pattern first, Pattern second, int count);
/// One row and one column of those pieces cross the field.
Pattern Banded(Pattern field, Pattern band, Bond pieces);
Pattern Striped(Color first, Color second);
Pattern Cobbles(Color color, int count);
Pattern TreadPlate(Color color);
Pattern Corrugated(Color color);
/// Quarter circles and triangles in bold colours.
Pattern Mural();

}  // namespace velmora
