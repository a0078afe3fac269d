#pragma once

#include "Platform/Scene/Tween.h"
#include "QEV/Event/Events.h"
#include "QEV/Model/SettingsDocuments.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"

namespace Velmora::QEV::UI::Widget {

/// Asks for the kid's jersey size, or has it confirmed, ahead of a new rank.
class JerseyCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, canvasGroup)
    TEMPLATE_SETTING(double, tweenDuration, 0.3)
    TEMPLATE_SETTING(QEasingCurve, tweenEase, QEasingCurve::InOutCubic)
    /// Empty leaves the template's own title and description.
    VIEW_STATE(QString, titleTxt)
    VIEW_STATE(QString, descriptionTxt)
    VIEW_STATE(QString, noticeTxt)
    /// Tagged text.
    VIEW_STATE(QString, jerseySizeTxt)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    /// Whether the feed shows the card. Throws `DataError` for an unreadable configuration.
    static bool IsDue(Model::Kid& kid);

    QString GetCardType() const override { return "jersey_card"; }
    void OnClickAction() override;
    Q_INVOKABLE void OpenJerseyDialog();

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;

private:
    void BindTexts(Model::Kid& kid, const Model::QevJerseyConfig& config);
    /// The card waited for the rank list, and shows now, or leaves when it is not due after all.
    void OnRanksArrived(const std::shared_ptr<Model::Kid>& kid);
    bool OnJerseySizeUpdated(const Event::KidJerseySizeUpdatedEvent& event);

    Tween m_curSequence;
};

} // namespace Velmora::QEV::UI::Widget
