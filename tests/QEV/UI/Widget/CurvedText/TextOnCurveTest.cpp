/*
 * Shows text bent around a circle and measures where its letters land. Each glyph's matrix maps
 * the origin to the letter's place relative to the circle's centre, from which angle and radius
 * follow.
 */
#include "QEV/UI/Widget/CurvedText/TextOnCurve.h"

#include "Support/SceneTest.h"

#include <QtMath>

namespace Velmora::Testing {

using TextOnCircleTest = SceneTest;

TEST_F(TextOnCircleTest, LettersFollowTheArcAndItsSettings)
{
    auto* label = Show<QEV::UI::Widget::TextOnCircle>(R"(TextOnCircleView { text: "HHHH"; radius: 100 })");
    const auto place
        = [&](int index) { return label->glyphs()[index].toMap()["matrix"].value<QMatrix4x4>().map(QPointF()); };
    const auto degrees = [&](int index) { return qRadiansToDegrees(std::atan2(place(index).y(), place(index).x())); };

    // The middles of the outer letters are three quarters of the text apart.
    EXPECT_NEAR(degrees(0), -90 - 33.75, 0.5);
    EXPECT_NEAR(degrees(3), -90 + 33.75, 0.5);
    label->setProperty("maxDegreesPerLetter", 10);
    // Three gaps separate four letters, so a limit of 10 degrees spans 30.
    EXPECT_NEAR(degrees(3) - degrees(0), 30, 0.5);
    label->setProperty("radius", 50);
    EXPECT_NEAR(std::hypot(place(0).x(), place(0).y()), 50, 0.01);

    label->setProperty("text", "A B\nC");
    // The space and the line break produce no glyphs.
    ASSERT_EQ(label->glyphs().size(), 3);
    // The second line runs inside the first, whose radius is 50.
    EXPECT_LT(std::hypot(place(2).x(), place(2).y()), 45);
    label->setProperty("text", "");
    EXPECT_TRUE(label->glyphs().isEmpty());
}

} // namespace Velmora::Testing
