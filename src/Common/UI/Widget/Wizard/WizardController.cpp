/*
 * Moves a wizard between its panels, either at once or with a swipe or fade. Every change goes
 * through `SetStep`, which walks the ordered and the optional steps, brings the target in and
 * sends the others out. `HandleTransition` picks the animation, and `OnTransitionComplete` ends
 * each one by hiding the panel that left and resetting its content. Next and previous count along
 * the ordered steps, so optional ones are reached through `SetStep`.
 */
#include "Common/UI/Widget/Wizard/WizardController.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::Common::UI::Widget {

namespace {

/// Leaves the panel where it rests, shown or hidden.
void OnTransitionComplete(AbstractWizardStep* step, bool transitionIn)
{
    if (!transitionIn)
        step->Hide();
    if (QQuickItem* content = step->Content()) {
        // A swipe leaves the content to the side and transparent. Without this reset, a later
        // instant showing would bring up an invisible panel.
        content->setX(0);
        content->setOpacity(1);
    }
}

} // namespace

void WizardController::Init()
{
    if (m_orderedWizardSteps.isEmpty())
        Log::Error("Init called on a wizard with no steps!");
    else
        SetStepByIndex(0, TransitionOption::Instant);
}

void WizardController::SetStep(AbstractWizardStep* targetStep, TransitionOption option)
{
    if (!targetStep)
        throw std::invalid_argument("Target step was null, cannot change step.");

    for (AbstractWizardStep* step : m_orderedWizardSteps + m_optionalSteps) {
        if (!step)
            break;
        // Set before the step's `Show` runs, so code called from there already finds the new
        // current step.
        if (step == targetStep)
            m_currentStep = step;
        HandleTransition(step, option, step == targetStep);
    }
}

AbstractWizardStep* WizardController::SetStepByIndex(int stepIndex, TransitionOption option)
{
    if (stepIndex < 0 || stepIndex >= m_orderedWizardSteps.size()) {
        Log::Error(Format("Step index {0} is out of bounds.", stepIndex));
        return nullptr;
    }
    SetStep(m_orderedWizardSteps[stepIndex], option);
    return m_orderedWizardSteps[stepIndex];
}

// Returns the new step, or null on the last one. With three ordered steps, index 1 leads to 2, and
// 2 stays where it is. From a step outside the ordered list the index is -1, which leads to the
// first step.
AbstractWizardStep* WizardController::NextStep(TransitionOption option)
{
    if (!OnLastStep())
        return SetStepByIndex(IndexOfStep(m_currentStep) + 1, option);
    Log::Warning("Wizard is already on the last step, can't go to next.");
    return nullptr;
}

AbstractWizardStep* WizardController::PreviousStep(TransitionOption option)
{
    if (!OnFirstStep())
        return SetStepByIndex(IndexOfStep(m_currentStep) - 1, option);
    Log::Warning("Wizard is already on the first step, can't go to previous.");
    return nullptr;
}

bool WizardController::OnFirstStep() const
{
    return IndexOfStep(m_currentStep) == 0;
}

bool WizardController::OnLastStep() const
{
    return IndexOfStep(m_currentStep) == m_orderedWizardSteps.size() - 1;
}

// Gives -1 for an optional step, which therefore counts as neither the first nor the last of the
// ordered ones.
int WizardController::IndexOfStep(const AbstractWizardStep* step) const
{
    const int index = int(m_orderedWizardSteps.indexOf(step));
    if (index < 0)
        Log::Error(Format("Step {0} not found in list of steps!", step ? step->metaObject()->className() : ""));
    return index;
}

void WizardController::HandleTransition(AbstractWizardStep* step, TransitionOption option, bool transitionIn)
{
    // A step on its way out takes no more input, or a second tap would move the wizard on twice.
    if (transitionIn)
        step->Show();
    else
        step->setEnabled(false);

    QQuickItem* content = step->Content();
    // Stops a transition still running on this content, so that two animations do not pull at the
    // same position and opacity.
    if (content)
        Tweens::Kill(content);

    // Steps that are hidden already are sent out again with every change. Their content is not
    // visible, so they finish here without an animation, and just the panel in view is seen
    // leaving.
    if (option == TransitionOption::Instant || !content || !content->isVisible())
        OnTransitionComplete(step, transitionIn);
    else if (option == TransitionOption::Swipe)
        HandleSwipe(step, transitionIn);
    else if (option == TransitionOption::Fade)
        HandleFade(step, transitionIn);
    else
        Log::Error(Format("Transition option {0} not recognized!", int(option)));
}

void WizardController::HandleSwipe(AbstractWizardStep* step, bool swipeIn)
{
    QQuickItem* content = step->Content();
    if (swipeIn) {
        // The new panel starts one width to the right. At a width of 800 it moves from 800 to 0,
        // while the old one moves from 0 to -800.
        content->setX(content->width());
        content->setOpacity(0);
    }
    // The old panel can stay opaque for part of its way. With a swipe time of 0.4 and a start of
    // 0.5, its fade begins after 0.2 seconds. The clamp keeps the start within the swipe.
    const double fadeDelay = swipeIn ? 0 : m_swipeTime * std::clamp(m_normalizedSwipeFadeOutStart, 0.0, 1.0);
    // One sequence holds both animations, so the old panel is hidden when the longer of the two
    // has ended.
    Tweens::Sequence(content)
        .Insert(fadeDelay, Tweens::Fade(content, swipeIn ? 1 : 0, m_swipeFadeTime).SetEase(m_fadeEase))
        .Insert(0, Tweens::MoveX(content, swipeIn ? 0 : -content->width(), m_swipeTime).SetEase(m_swipeEase))
        .OnComplete([=] { OnTransitionComplete(step, swipeIn); });
}

void WizardController::HandleFade(AbstractWizardStep* step, bool fadeIn)
{
    QQuickItem* content = step->Content();
    if (fadeIn) {
        // A swipe that was stopped midway may have left the content off its place, and a fade does
        // not move it.
        content->setX(0);
        content->setOpacity(0);
    }
    Tweens::Fade(content, fadeIn ? 1 : 0, m_fadeTime).SetEase(m_fadeEase).OnComplete([=] {
        OnTransitionComplete(step, fadeIn);
    });
}

} // namespace Velmora::Common::UI::Widget

#include "moc_WizardController.cpp"
