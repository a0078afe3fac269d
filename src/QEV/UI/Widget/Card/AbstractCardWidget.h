#pragma once

#include "Common/Manager/AppStateManager.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "QEV/Model/Card/Card.h"

namespace Velmora::QEV::UI::Widget {

using CardPtr = std::shared_ptr<Model::Card>;
using SharedData = std::optional<Model::SharedCardData>;

class AbstractCardWidget;

/// The frame inside a card's template: its header row, and the button that covers it.
class CardContainerWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Empty for no header row.
    VIEW_STATE(QString, headerTitle)
    VIEW_STATE(QString, headerIcon)
    VIEW_STATE(bool, cardButtonActive)

public:
    using Component::Component;

    virtual void Init(AbstractCardWidget* cardWidget);

signals:
    void cardButtonClicked();
};

/// Base of everything that the home feed lists.
class AbstractCardWidget : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::CardContainerWidget*, cardBase)

public:
    using Component::Component;

    /// Binds the card, then its frame. The no-kids notice gets neither a card nor shared data.
    void FullInit(const CardPtr& card, const SharedData& sharedCardData, Common::UI::Screen::AbstractScreen* screen);
    void SetOnDimensionsChangeCallback(std::function<void()> callback) { m_onDimensionsChange = std::move(callback); }

    virtual bool HasHeader() const { return false; }
    virtual bool Clickable() const { return true; }
    virtual void OnClickAction() {}

    QString HeaderTitle;
    /// An icon's name.
    QString HeaderIcon;

protected:
    virtual void Init(const CardPtr& card, const SharedData& sharedCardData) = 0;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    /// The height at which the card takes no room at all, the gap below it included.
    double CollapsedHeight() const;

private:
    QPointer<Common::UI::Screen::AbstractScreen> m_screen;
    std::function<void()> m_onDimensionsChange;
};

/// A card with a name for analytics.
class AbstractFeedCardWidget : public AbstractCardWidget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using AbstractCardWidget::AbstractCardWidget;

    virtual QString GetCardType() const = 0;

protected:
    /// Null, with an error in the log, when the shared data names no kid.
    static std::shared_ptr<Model::Kid> RequireKidRecord(const SharedData& sharedCardData);

    template <class State>
    void NavigateTo(const QString& toScreen) const
    {
        LogNavigation(toScreen);
        Common::Manager::AppStateManager::SwitchToState<State>();
    }

private:
    void LogNavigation(const QString& toScreen) const;
};

} // namespace Velmora::QEV::UI::Widget
