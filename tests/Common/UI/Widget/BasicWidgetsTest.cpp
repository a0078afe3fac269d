/*
 * Checks the markup converter, the input field, the tab selector and the picture that changes
 * smoothly. Most of the work happens in small QML scenes that are fed by taps, typing or direct
 * calls and read back through properties, the log or a grabbed pixel; the cost test uses a bare
 * MarkupProcessor instead.
 */
#include "Common/UI/Widget/Basic/InputFieldWidget.h"
#include "Common/UI/Widget/Basic/MarkupProcessor.h"
#include "Common/UI/Widget/Basic/ToggleTabs.h"
#include "Common/UI/Widget/Layout/SmoothDynamicImage.h"
#include "Support/Growth.h"
#include "Support/SceneTest.h"

namespace Velmora::Testing {

using namespace Common::UI::Widget;
using BasicWidgetsTest = SceneTest;

TEST_F(BasicWidgetsTest, MarkupBecomesTagsInOrder)
{
    // Underscores work inside a word, and a star at the start of a line makes a bullet, while a
    // dash in mid-line stays a dash. The bullet's closing tags must come before the line break.
    const QQuickItem* label = Show(R"(VRichLabel {
        taggedText: "**a** *cd* x_y_z\n * one :star:\nnot - this"
        MarkupProcessor { bulletPointMargin: 2; bulletPointIndent: 3 }
    })");
    EXPECT_EQ(label->property("taggedText").toString(),
              "<b>a</b> <i>cd</i> x<i>y</i>z\n"
              "<margin-left=2em>•<indent=3em>one <sprite=\"star\" index=0></indent></margin>\nnot - this");
}

// Release notes and instructions come from servers: no run of markers may make each one dearer than the last.
TEST_F(BasicWidgetsTest, MarkupCostsTheSameForEachMarkerHoweverManyThereAre)
{
    const MarkupProcessor processor;
    for (const char* unit : {"*a", "**a", "_a", ":a", "* a*", " ", "- a", "a_*", ":\n"}) {
        // Work that is quadratic in the number of markers would make a unit about eight times
        // dearer at 8,000 units than at 1,000, far above the limit of 3.
        const double growth = CostPerUnitGrowth(
            [&](int units) { EXPECT_FALSE(processor.Convert(QString(unit).repeated(units)).isEmpty()); }, 1'000, 8'000);
        EXPECT_LT(growth, 3) << unit << " " << growth;
    }
}

TEST_F(BasicWidgetsTest, InputStaysInvalidUntilItsTextIsValid)
{
    auto* input = Show<InputFieldWidget>(R"(InputFieldWidgetView { label: "Name" })");
    // One character is too few: "M" is invalid, and typing on to "Mia" makes it valid.
    input->SetInputValidator([](const QString& text) { return text.size() > 1; });
    Tap(input);
    EXPECT_TRUE(input->bShow());
    Type("M");
    EXPECT_EQ(input->outlineColor(), input->property("invalidColor"));
    Type("ia");
    EXPECT_EQ(input->outlineColor(), input->property("selectedOutlineColor"));
}

TEST_F(BasicWidgetsTest, TabsHearWhenTheyGoOnAndOff)
{
    auto* tabs = Show<TabSelector>(R"(ToggleTabSelectorView {
        width: 300; ToggleTabView { label: "A"; isOn: true } ToggleTabView { label: "B" }
    })");
    QString heard;
    tabs->Init({{}, {}, {}});
    EXPECT_TRUE(Logged("Invalid number of actions"));
    tabs->Init({[&](bool on) { heard += on ? 'A' : 'a'; }, [&](bool on) { heard += on ? 'B' : 'b'; }});
    Tap("B");
    // The second tap hits the tab that is already on and must call nothing. The first one gives
    // "a" for A going off, then "B" for B going on.
    Tap("B");
    EXPECT_EQ(heard, "aB");
}

TEST_F(BasicWidgetsTest, OnlyTheLastOfTwoQuickPicturesStays)
{
    auto* picture = Show<SmoothDynamicImage>("SmoothDynamicImageView { width: 300 }");
    // The second picture arrives 0.1 seconds after the first. At a width of 300 its 30 by 10 shape
    // gives a height of 100, where the first would have given 1200.
    for (const QSize size : {QSize(10, 40), QSize(30, 10)}) {
        QImage texture(size, QImage::Format_RGB32);
        texture.fill(Qt::red);
        picture->SetTexture(texture);
        Advance(0.1);
    }
    Advance(1);
    EXPECT_EQ(picture->height(), 100);
    EXPECT_EQ(Grab().pixelColor(150, 50), QColor(Qt::red));
}

} // namespace Velmora::Testing
