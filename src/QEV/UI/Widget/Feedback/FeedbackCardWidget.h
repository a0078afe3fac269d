#pragma once

#include "QEV/Model/Card/Cards.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"
#include "QEV/UI/Widget/Feedback/FadeOnToggle.h"
#include "QEV/UI/Widget/Feedback/FillToIconWidget.h"
#include "QEV/Util/ParentFeedbackUtils.h"

namespace Velmora::QEV::UI::Widget {

/// Asks the parent to rate a recent class: stars first, then tags and a comment.
class FeedbackCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, rootCg)
    /// The card follows its implicit height.
    TEMPLATE_PART(QQuickItem*, ctnContents)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::FillToIconWidget*, ratingStars)
    // The elements that come and go; one that is not set is left alone.
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::FadeOnToggle*, ctnClassTime)
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::FadeOnToggle*, rateLayoutCg)
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::FadeOnToggle*, ctnQuestion)
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::FadeOnToggle*, ctnChips)
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::FadeOnToggle*, ctnComments)
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::FadeOnToggle*, ctnSubmitButton)
    /// The comment, which the template keeps up to date.
    TEMPLATE_SETTING(QString, inpComments)
    /// Tags beyond this many are not offered.
    TEMPLATE_SETTING(int, chipSlots, 8)
    TEMPLATE_SETTING(double, dismissFadeDuration, 0.2)
    TEMPLATE_SETTING(double, dismissPreSquishInterval, 0.05)
    TEMPLATE_SETTING(double, dismissSquishDuration, 0.25)
    TEMPLATE_SETTING(double, fadeDuration, 0.25)
    TEMPLATE_SETTING(double, resizeDuration, 0.25)
    VIEW_STATE(QString, kidName)
    /// Empty leaves the template's own.
    VIEW_STATE(QString, txtCardTitle)
    VIEW_STATE(QString, txtClassTime)
    VIEW_STATE(QString, txtQuestionText)
    VIEW_STATE(QStringList, chipButtons)
    /// Positions in `chipButtons`, in the order they were picked.
    VIEW_STATE(QList<int>, selectedFeedbackOptions)
    VIEW_STATE(bool, commentsShowing)
    VIEW_STATE(bool, isSubmitted)

public:
    enum class Layout { Rate, Feedback, Submitted };

    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "feedback_card"; }
    bool Clickable() const override { return false; }

    Q_INVOKABLE void ToggleFeedbackOption(int optionIndex);
    Q_INVOKABLE void ToggleComments();
    Q_INVOKABLE void ShowChips() { SetLayout(Layout::Feedback); }
    Q_INVOKABLE void Button_Submit();
    Q_INVOKABLE void Button_Dismiss();

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;

private:
    void OnRatingSelected();
    void ShowTexts(const std::optional<Util::ParentFeedbackUtils::Texts>& texts);
    void SetLayout(Layout layout);
    void DoCardResize();
    Task<> SubmitFeedback();

    QString m_classSessionId;
    std::vector<Model::FeedbackCard::FeedbackTag> m_feedbackOptions;
    Layout m_layout = Layout::Rate;
    Tween m_resize;
    Tween m_dismissal;
};

} // namespace Velmora::QEV::UI::Widget
