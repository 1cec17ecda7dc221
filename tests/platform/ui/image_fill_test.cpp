// The geometry of filled and sliced images at known amounts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/local_mesh.hpp"
#include "platform/render/sprite_geometry.hpp"

namespace lt::testing {
namespace {

using namespace platform;

// Checks the meshes built for filled and sliced images by their area and vertex positions. The
// geometry functions write into a LocalMesh that the tests read directly, so no drawing is
// involved. Fill cases share one parameterised test on this square, while the sliced test builds
// three meshes from one bordered sprite.
constexpr Rect kSquare{0, 0, 100, 100};

struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // The square is 100x100, so an amount of 0.25 should cover 2500.
    float area;      // of 10000
    Rect mustLieIn;  // every vertex inside
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheExpectedPart) {
    const FillCase& c = GetParam();
    LocalMesh mesh;
    SpriteGeometry::Filled(mesh, nullptr, kSquare, c.method, c.origin, c.amount, c.clockwise);
    EXPECT_NEAR(mesh.Area(), c.area, 0.5f);
    // Area alone would accept the right amount in the wrong place; the bounds tie the fill to its
    // side or quadrant.
    for (Vec2 p : mesh.positions) {
        EXPECT_GE(p.x, c.mustLieIn.xMin() - 1e-3f);
        EXPECT_LE(p.x, c.mustLieIn.xMax() + 1e-3f);
        EXPECT_GE(p.y, c.mustLieIn.yMin() - 1e-3f);
        EXPECT_LE(p.y, c.mustLieIn.yMax() + 1e-3f);
    }
}

// Amounts above 1 count as full: 1.5 still covers 10000. Clockwise from the right the sweep goes
// down first, so half a turn fills the lower half. An eighth of a turn from the top reaches the
// corner and leaves a triangle of 50 * 50 / 2 = 1250.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FillTest,
    ::testing::Values(
        FillCase{FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, 2500, {0, 0, 25, 100}},
        FillCase{FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, 2500, {75, 0, 25, 100}},
        FillCase{FillMethod::Vertical, FillOrigin::Top, true, 0.4f, 4000, {0, 60, 100, 40}},
        FillCase{FillMethod::Vertical, FillOrigin::Bottom, true, 0, 0, kSquare},
        FillCase{FillMethod::Vertical, FillOrigin::Bottom, true, 1.5f, 10000, kSquare},
        // Clock sweeps from the top, clockwise: the first quarter is the upper-right quadrant.
        FillCase{FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f, 2500, {50, 50, 50, 50}},
        FillCase{FillMethod::Radial360, FillOrigin::RadialTop, false, 0.25f, 2500, {0, 50, 50, 50}},
        FillCase{
            FillMethod::Radial360, FillOrigin::RadialBottom, true, 0.25f, 2500, {0, 0, 50, 50}},
        FillCase{FillMethod::Radial360, FillOrigin::RadialRight, true, 0.5f, 5000, {0, 0, 100, 50}},
        FillCase{
            FillMethod::Radial360, FillOrigin::RadialTop, true, 0.125f, 1250, {50, 50, 50, 50}},
        FillCase{FillMethod::Radial360, FillOrigin::RadialTop, true, 0.875f, 8750, kSquare},
        FillCase{FillMethod::Radial360, FillOrigin::RadialTop, true, 1, 10000, kSquare}));

TEST(SlicedGeometryTest, CornersKeepTheirSizeAndTheCentreStretches) {
    auto texture = std::make_shared<Texture>(PixelImage(60, 60), "t");
    Sprite sprite(texture, {0, 0, 60, 60});
    sprite.border = {20, 20, 20, 20};
    LocalMesh mesh;
    SpriteGeometry::Sliced(mesh, sprite, {0, 0, 300, 100}, 1, true);
    // Three columns by three rows of quads, each made of two triangles with six indices.
    ASSERT_EQ(mesh.indices.size(), 9u * 6);
    EXPECT_NEAR(mesh.Area(), 300 * 100, 1e-2);
    // The lower-left corner quad spans 20x20 and maps to the sprite's corner texels.
    EXPECT_EQ(mesh.positions[2], (Vec2{20, 20}));
    EXPECT_NEAR(mesh.uvs[2].x, 20.0f / 60, 1e-6);
    EXPECT_NEAR(mesh.uvs[2].y, 40.0f / 60, 1e-6);  // v runs down the texture
    LocalMesh hollow;
    SpriteGeometry::Sliced(hollow, sprite, {0, 0, 300, 100}, 1, false);
    // Without the centre, the part between the borders is missing: (300 - 40) by (100 - 40), which
    // leaves 30000 - 15600 = 14400.
    EXPECT_NEAR(hollow.Area(), 300 * 100 - 260 * 60, 1e-2);
    LocalMesh tiny;  // smaller than its borders: the corners shrink, nothing overlaps
    // The side borders want 20 + 20 = 40 but the width is 20. Overlapping quads would push the
    // summed area above 2000.
    SpriteGeometry::Sliced(tiny, sprite, {0, 0, 20, 100}, 1, true);
    EXPECT_NEAR(tiny.Area(), 20 * 100, 1e-2);
}

}  // namespace
}  // namespace lt::testing
