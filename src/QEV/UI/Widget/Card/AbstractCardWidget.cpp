/*
 * Binds a feed card and then the frame in its template, which takes its header and click behaviour
 * from the card. FullInit sets the order: the screen first, since CollapsedHeight asks it for the
 * layout's spacing, then the card's own Init, then the frame.
 */
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"

#include "Platform/Core/Log.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Widget {

void CardContainerWidget::Init(AbstractCardWidget* cardWidget)
{
    m_cardButtonActive = cardWidget->Clickable();
    // Each call adds a connection, so a second Init with the same card would run OnClickAction
    // twice per click.
    connect(this, &CardContainerWidget::cardButtonClicked, cardWidget, &AbstractCardWidget::OnClickAction);
    m_headerTitle = cardWidget->HasHeader() ? cardWidget->HeaderTitle : QString();
    m_headerIcon = cardWidget->HeaderIcon;
}

void AbstractCardWidget::FullInit(const CardPtr& card, const SharedData& sharedCardData,
                                  Common::UI::Screen::AbstractScreen* screen)
{
    m_screen = screen;
    Init(card, sharedCardData);
    // Comes after Init because the frame copies the header texts that Init sets; later changes to
    // them do not reach it.
    if (IsAlive(m_cardBase))
        m_cardBase->Init(this);
}

void AbstractCardWidget::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Component::geometryChange(newGeometry, oldGeometry);
    if (m_onDimensionsChange && newGeometry.size() != oldGeometry.size())
        m_onDimensionsChange();
}

double AbstractCardWidget::CollapsedHeight() const
{
    const auto* home = qobject_cast<Screen::HomeScreen*>(m_screen);
    // A spacing of 16 gives -16, which cancels the gap that the layout adds. Away from the home
    // screen the result is 0.
    return home ? -home->GetCardsLayoutGroup()->property("spacing").toDouble() : 0;
}

std::shared_ptr<Model::Kid> AbstractFeedCardWidget::RequireKidRecord(const SharedData& sharedCardData)
{
    const auto kid = sharedCardData ? sharedCardData->KidRecord : nullptr;
    if (!kid)
        Log::Error("Child record missing from shared card data");
    return kid;
}

void AbstractFeedCardWidget::LogNavigation(const QString& toScreen) const
{
    Util::QevAnalyticUtils::LogNavEvent(toScreen, GetCardType());
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_AbstractCardWidget.cpp"
