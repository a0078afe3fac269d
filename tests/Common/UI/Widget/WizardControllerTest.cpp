/*
 * Checks how the wizard moves between its steps, both at rest and in the middle of a transition.
 * SetUp builds two ordered steps and an optional one; the tests then start moves, let some time
 * pass and use ExpectAtRestOn to check that the wizard has settled completely.
 */
#include "Common/UI/Widget/Wizard/WizardController.h"

#include "Support/SceneTest.h"

namespace Velmora::Testing {

using namespace Common::UI::Widget;
using enum WizardController::TransitionOption;

class WizardControllerTest : public SceneTest {
protected:
    void SetUp() override
    {
        wizard = Show<WizardController>(R"(WizardController {
            orderedWizardSteps: [a, b]
            optionalSteps: [aside]
            AbstractWizardStep { id: a; objectName: "a"; width: 300 }
            AbstractWizardStep { id: b; objectName: "b"; width: 300 }
            AbstractWizardStep { id: aside; objectName: "aside"; width: 300 }
        })");
        wizard->Init();
    }

    AbstractWizardStep* Step(const QString& name) const { return wizard->findChild<AbstractWizardStep*>(name); }

    void ExpectAtRestOn(const QString& name)
    {
        Advance(1);
        // Hidden steps are checked too: each must be back at x 0 and full opacity, so that nothing
        // of an earlier swipe or fade shows when it next appears.
        for (const auto* step : wizard->findChildren<AbstractWizardStep*>()) {
            EXPECT_EQ(step->isVisible(), step == Step(name)) << step->objectName();
            EXPECT_EQ(step->x(), 0);
            EXPECT_EQ(step->opacity(), 1);
        }
        EXPECT_TRUE(Step(name)->isEnabled());
    }

    WizardController* wizard = nullptr;
};

TEST_F(WizardControllerTest, SwipeMovesBothStepsAndOnlyTheNewOneTakesInput)
{
    EXPECT_EQ(wizard->NextStep(Swipe), Step("b"));
    Advance(0.2);
    EXPECT_LT(Step("a")->x(), 0);
    // The steps travel side by side, one step width of 300 apart, give or take a pixel.
    EXPECT_NEAR(Step("b")->x() - Step("a")->x(), 300, 1);
    EXPECT_FALSE(Step("a")->isEnabled());
    ExpectAtRestOn("b");
}

TEST_F(WizardControllerTest, TheLatestMoveWins)
{
    for (const auto option : {Swipe, Fade, Instant}) {
        wizard->NextStep(Swipe);
        // The swipe is cut off under way, and the move back must win whichever transition it uses.
        // Each round ends on "a", where the next one starts.
        Advance(0.3);
        wizard->PreviousStep(option);
        ExpectAtRestOn("a");
    }
}

TEST_F(WizardControllerTest, MovesBeyondTheEndsChangeNothing)
{
    EXPECT_EQ(wizard->PreviousStep(Fade), nullptr);
    // Index 2 is out of bounds although there are three steps, because the optional one has no
    // place in the order.
    EXPECT_EQ(wizard->SetStepByIndex(2, Fade), nullptr);
    EXPECT_TRUE(Logged("Step index 2 is out of bounds."));
    EXPECT_THROW(wizard->SetStep(nullptr, Fade), std::invalid_argument);
    ExpectAtRestOn("a");

    wizard->NextStep(Instant);
    EXPECT_EQ(wizard->NextStep(Fade), nullptr);
    ExpectAtRestOn("b");

    wizard->SetStep(Step("aside"), Fade);
    EXPECT_EQ(wizard->PreviousStep(Fade), nullptr);
    ExpectAtRestOn("aside");
    // From a step outside the order there is no way back, and going on leads to the first ordered
    // step.
    EXPECT_EQ(wizard->NextStep(Fade), Step("a"));
}

} // namespace Velmora::Testing
