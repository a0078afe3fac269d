/*
 * Checks the geometry behind the roadmap in the order it is built up: a winding path of curve
 * points, evenly spaced samples along it, and a textured strip of triangles over those samples.
 * The inputs are small enough to compare exact coordinates.
 */
#include "QEV/UI/Widget/Roadmap/RoadGeometry.h"

#include "Support/Printers.h"

#include <gtest/gtest.h>

namespace Velmora::Testing {
namespace {

using namespace QEV::UI::Widget;
using Points = QList<QPointF>;

TEST(RoadGeometryTest, TheRoadWindsPastOnePointForEachEntry)
{
    const RoadLayout road = CreateRoadPointsPath({-125, 20}, 250, 200, 3);
    EXPECT_EQ(road.tagPoints, (Points{{-125, -80}, {125, -280}, {-125, -480}}));
    EXPECT_EQ(road.crossings, (Points{{0, -180}, {0, -380}}));
    // One starting point and three more for each of six curve pieces.
    EXPECT_EQ(road.roadPoints.size(), 19);
    EXPECT_EQ(road.roadPoints.last(), QPointF(-125, -780));
    EXPECT_EQ(CreateRoadPointsPath({}, 250, 201, 0).roadPoints, (Points{{0, -100}, {0, -201}}));
}

TEST(RoadGeometryTest, SamplesAreEvenWhereTheCurveIsNot)
{
    Path path;
    // The control points crowd near the start, so equal parameter steps would bunch the samples.
    // The length of 101 gives eleven samples, from 0 to -100.
    path.points = {{0, 0}, {0, -1}, {0, -2}, {0, -101}};
    const Points samples = path.CalculateEvenlySpacedPoints(10);
    ASSERT_EQ(samples.size(), 11);
    for (int index = 0; index < samples.size(); ++index)
        EXPECT_NEAR(samples[index].y(), -10 * index, 1e-6);

    path.points = {{3, 4}, {5, 6}};
    // Two points make no curve piece, so just the first comes back.
    EXPECT_EQ(path.CalculateEvenlySpacedPoints(1), (Points{{3, 4}}));
}

TEST(RoadGeometryTest, TheMeshJoinsAPairOfVerticesForEachSample)
{
    const Points samples{{5, 0}, {5, -1}, {5, -2}};
    const RoadMesh mesh = CreateRoadMesh(samples, false, 20);
    // A width of 20 puts the vertices 10 to either side of x = 5.
    EXPECT_EQ(mesh.vertices.mid(2, 2), (Points{{15, -1}, {-5, -1}}));
    EXPECT_EQ(mesh.uvs, (Points{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    // Each gap between samples takes two triangles, or six indices.
    EXPECT_EQ(mesh.triangles, (QList{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}));
    // A closed road adds six more, joining the last pair, 4 and 5, to 0 and 1.
    EXPECT_EQ(CreateRoadMesh(samples, true, 20).triangles.mid(12), (QList{4, 0, 5, 5, 0, 1}));
    EXPECT_TRUE(CreateRoadMesh(samples.first(1), false, 20).triangles.isEmpty());
    EXPECT_EQ(TextureRepeat(250, 1, 1), 12);
    EXPECT_EQ(TextureRepeat(270, 1, 1), 14);
}

} // namespace
} // namespace Velmora::Testing
