// The two things that every shape comes down to: a flat face and a curved grid of points.

#include <algorithm>
#include <cmath>

#include "content/kit/mesh_builder.h"

namespace velmora {
namespace {

/// Also for the tiny area vectors of small faces, which `normalized` would take for zero.
Vec3 UnitOrZero(Vec3 vector) {
    const float size = length(vector);
    return size > 0 ? vector / size : Vec3{};
}

/// The corners as seen from the front, in metres: v runs downhill, so that bricks and boards lie level.
Outline Flattened(const Path& corners, Vec3 normal) {
    const bool level = std::abs(normal.y) > 0.999f;
    const Vec3 across = level ? Vec3{1, 0, 0} : normalized(cross(normal, Vec3{0, 1, 0}));
    const Vec3 down = cross(normal, across);
    Outline flat;
    for (const Vec3 corner : corners) flat.push_back({dot(corner, across), dot(corner, down)});
    return flat;
}

void SpreadOver(Outline& points, const MeshBuilder::UvRegion& region) {
    Vec2 least = points.front();
    Vec2 most = least;
    for (const Vec2 point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    for (Vec2& point : points)
        point = region.at({inverseLerp(least.x, most.x, point.x), inverseLerp(least.y, most.y, point.y)});
}

/// The quadrilaterals between rows of points, with what shading and texturing need to know of them.
class Grid {
public:
    Grid(const std::vector<Path>& rows, bool closed)
        : rows_(&rows),
          closed_(closed),
          bands_(static_cast<int>(rows.size()) - 1),
          columns_(static_cast<int>(rows.front().size()) - (closed ? 0 : 1)) {
        findNormals();
        measure();
    }

    int bands() const { return bands_; }
    int columns() const { return columns_; }
    Vec3 point(int row, int column) const { return (*rows_)[row][column % rows_->front().size()]; }

    /// Zero outside the grid and for a cell without area.
    Vec3 cellNormal(int band, int column) const {
        if (closed_) column = (column + columns_) % columns_;
        if (band < 0 || band >= bands_ || column < 0 || column >= columns_) return Vec3{};
        return normals_[(band * columns_) + column];
    }

    /// The mean over those cells round a point that lean no further than the crease from `own`.
    Vec3 pointNormal(int row, int column, Vec3 own, float creaseCosine) const {
        Vec3 sum;
        for (const int band : {row - 1, row}) {
            for (const int cell : {column - 1, column}) {
                const Vec3 normal = cellNormal(band, cell);
                if (dot(normal, own) >= creaseCosine) sum += normal;
            }
        }
        return length(sum) > 1e-4f ? normalized(sum) : own;
    }

    /// Each strip is measured from its own middle, so that one that tapers is cut and not squeezed.
    Vec2 metres(int row, int column, int strip) const {
        const float middle = (across_[strip] + across_[strip + 1]) / 2;
        const float half = width(row, strip) / 2;
        return {column == strip ? middle - half : middle + half, along_[row]};
    }

    Vec2 share(int row, int column) const { return {across_[column] / across_.back(), along_[row] / along_.back()}; }

private:
    float width(int row, int strip) const { return distance(point(row, strip), point(row, strip + 1)); }

    void findNormals() {
        for (int band = 0; band < bands_; ++band) {
            for (int column = 0; column < columns_; ++column) {
                normals_.push_back(UnitOrZero(cross(point(band + 1, column + 1) - point(band, column),
                                                    point(band + 1, column) - point(band, column + 1))));
            }
        }
    }

    void measure() {
        for (int strip = 0; strip < columns_; ++strip) {
            float widest = 0;
            for (int row = 0; row <= bands_; ++row) widest = std::max(widest, width(row, strip));
            across_.push_back(across_.back() + widest);
        }
        for (int band = 0; band < bands_; ++band) {
            float sum = 0;
            for (int strip = 0; strip < columns_; ++strip) {
                const auto middle = [&](int row) { return (point(row, strip) + point(row, strip + 1)) / 2.0f; };
                sum += distance(middle(band), middle(band + 1));
            }
            along_.push_back(along_.back() + (sum / static_cast<float>(columns_)));
        }
    }

    const std::vector<Path>* rows_;
    bool closed_;
    int bands_;
    int columns_;
    std::vector<Vec3> normals_;
    std::vector<float> across_{0};
    std::vector<float> along_{0};
};

}  // namespace

void MeshBuilder::face(const Path& corners, Vec3 outward) {
    const Vec3 wound = UnitOrZero(AreaVector(corners));
    if (wound == Vec3{}) return;
    const bool reversed = dot(wound, outward) < 0;
    const Vec3 normal = reversed ? -wound : wound;
    const Outline flat = Flattened(corners, normal);
    Outline uvs = flat;
    if (pen.region) SpreadOver(uvs, *pen.region);

    const auto corner = [&](int i) { return Corner{.position = corners[i], .normal = normal, .uv = uvs[i]}; };
    for (const auto& [a, b, c] : Triangulate(flat)) {
        triangle(corner(a), corner(reversed ? c : b), corner(reversed ? b : c));
    }
}

void MeshBuilder::sheet(const std::vector<Path>& rows) {
    surface(rows, false);
}

void MeshBuilder::surface(const std::vector<Path>& rows, bool closed) {
    const Grid grid(rows, closed);
    const float creaseCosine = cosDeg(pen.creaseAngle) - 1e-5f;
    for (int band = 0; band < grid.bands(); ++band) {
        for (int strip = 0; strip < grid.columns(); ++strip) {
            const Vec3 own = grid.cellNormal(band, strip);
            if (own == Vec3{}) continue;
            const auto corner = [&](int row, int column) {
                const Vec2 uv = pen.region ? pen.region->at(grid.share(row, column)) : grid.metres(row, column, strip);
                return Corner{.position = grid.point(row, column),
                              .normal = grid.pointNormal(row, column, own, creaseCosine),
                              .uv = uv};
            };
            const Corner first = corner(band, strip);
            const Corner opposite = corner(band + 1, strip + 1);
            triangle(first, corner(band, strip + 1), opposite);
            triangle(first, opposite, corner(band + 1, strip));
        }
    }
}

}  // namespace velmora
