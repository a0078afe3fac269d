#pragma once

#include "Common/UI/Widget/Wizard/AbstractWizardStep.h"
#include <QEasingCurve>

namespace Velmora::Common::UI::Widget {

/// Shows one step of several at a time, and moves between them.
class WizardController : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The steps that first, next, previous and last refer to.
    TEMPLATE_LIST(Velmora::Common::UI::Widget::AbstractWizardStep, orderedWizardSteps)
    /// The steps that are reached only by naming them.
    TEMPLATE_LIST(Velmora::Common::UI::Widget::AbstractWizardStep, optionalSteps)
    TEMPLATE_SETTING(double, swipeTime, 0.5)
    TEMPLATE_SETTING(double, swipeFadeTime, 0.1)
    /// When a step that swipes out starts to fade, as a share of `swipeTime`.
    TEMPLATE_SETTING(double, normalizedSwipeFadeOutStart, 0.5)
    TEMPLATE_SETTING(QEasingCurve, swipeEase, QEasingCurve::InOutCubic)
    TEMPLATE_SETTING(double, fadeTime, 0.25)
    TEMPLATE_SETTING(QEasingCurve, fadeEase, QEasingCurve::InOutCubic)

public:
    enum class TransitionOption { Instant, Swipe, Fade };

    using Component::Component;

    /// Shows the first step at once.
    void Init();
    /// Throws `std::invalid_argument` for null.
    void SetStep(AbstractWizardStep* targetStep, TransitionOption option);

    // These give the step that became current; when there is none they log why and give null.
    AbstractWizardStep* SetStepByIndex(int stepIndex, TransitionOption option);
    AbstractWizardStep* NextStep(TransitionOption option);
    AbstractWizardStep* PreviousStep(TransitionOption option);

    bool OnFirstStep() const;
    bool OnLastStep() const;
    /// -1 for a step that is not among the ordered ones.
    int IndexOfStep(const AbstractWizardStep* step) const;

private:
    void HandleTransition(AbstractWizardStep* step, TransitionOption option, bool transitionIn);
    void HandleSwipe(AbstractWizardStep* step, bool swipeIn);
    void HandleFade(AbstractWizardStep* step, bool fadeIn);

    AbstractWizardStep* m_currentStep = nullptr;
};

} // namespace Velmora::Common::UI::Widget
