/*
 * Fills the content cards of the feed from the card model, the selected kid, the shop or the
 * backend configuration. The photo and the promotion load in coroutines that Init starts without
 * waiting, so those cards first appear in their template state and complete themselves later.
 * Where a source has nothing to give, the card keeps what its template shows.
 */
#include "QEV/UI/Widget/Card/ContentCardWidgets.h"

#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Card/Cards.h"
#include "QEV/Model/Config.h"
#include "QEV/Util/ImageUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/StoreUtils.h"

namespace Velmora::QEV::UI::Widget {
namespace {

using namespace Util;

constexpr char EmailToken[] = "{user_email}";

struct NoKidsText {
    static FieldTable Fields();

    QString Title;
    QString Message;
};

FIELD_TABLE(NoKidsText, FIELD(Title), FIELD(Message))

} // namespace

void MailCardWidget::OnClickAction()
{
    // Switches the state directly and not through NavigateTo, so no navigation event is logged
    // here.
    Common::Manager::AppStateManager::SwitchToState<AppState::InboxScreenState>();
}

void ManagedContentCardWidget::Init(const CardPtr& card, const SharedData&)
{
    const auto content = std::dynamic_pointer_cast<Model::ManagedContentCard>(card);
    if (!content)
        return Log::Error("Invalid card model in ManagedContentCardWidget");
    HeaderTitle = content->Title;
    HeaderIcon = "bullhorn";
    m_message = content->Message;
}

void TimelineCardWidget::Init(const CardPtr& card, const SharedData&)
{
    // Set before the card is checked and the photo loads, since the frame copies the title as soon
    // as Init returns.
    HeaderTitle = m_headerTitle;
    if (std::dynamic_pointer_cast<Model::TimelineCard>(card))
        LoadPhoto();
}

Task<> TimelineCardWidget::LoadPhoto()
{
    const auto kid = Manager::DataManager::SelectedKid();
    if (!kid || !kid->LastClassPhoto)
        co_return;
    m_imageTexture = co_await kid->LastClassPhoto->LoadOrDownloadTexture();
    m_smoothDynamicImage->SetTexture(m_imageTexture, true);
    // Sharing stays off until a picture is there, so a null image leaves it off and OnShare has
    // something to share.
    m_canShare = !m_imageTexture.isNull();
}

void TimelineCardWidget::OnClickAction()
{
    NavigateTo<AppState::TimelineScreenState>("timeline_screen");
}

void TimelineCardWidget::OnShare()
{
    ImageUtils::ShareImage(m_imageTexture, "recent_moment", GetCardType());
}

void StoreCardWidget::Init(const CardPtr& card, const SharedData&)
{
    if (card && card->CardType == Model::CardTypes::Store)
        LoadInfo();
}

Task<> StoreCardWidget::LoadInfo()
{
    m_info = co_await StoreUtils::GetStoreInfo(false);
    // Without shop information the texts stay empty and the store button stays off.
    if (!m_info)
        co_return;

    // A label of blanks counts as empty and hides the tag. The body's switch looks at PromoTitle
    // alone, so a timeframe without a title does not turn it on.
    m_ctnTag = !m_info->Label.trimmed().isEmpty();
    m_ctnBodyText = !m_info->PromoTitle.trimmed().isEmpty();
    m_txtCardTitle = m_info->Title;
    m_txtTagText = m_info->Label;
    m_txtMessageHeading = m_info->PromoTitle;
    m_txtMessageBody = m_info->PromoOfferTimeframe;
    m_txtButtonText = m_info->ButtonText;
    m_smoothDynamicImage->SetTexture(StoreUtils::StoreImage(), true);
    m_openStoreButton = true;
    // Comes last, as the new texts and switches change the sizes that the layout has to work with.
    RebuildLayout(this);
}

void StoreCardWidget::OnStoreButton()
{
    if (!m_info)
        return;
    QevAnalyticUtils::LogStoreEvent("store_nav", GetCardType(), m_info->PromoTitle);
    StoreUtils::OpenStoreUrl("billboard", "promotional");
}

void NoKidsNoticeWidget::Init(const CardPtr&, const SharedData&)
{
    // First, so that the bare token never shows.
    const auto* backend = Manager::NetworkManager::Instance();
    const auto user = backend->CurrentUser();
    // The replacement works on a copy, because QString::replace changes the string it is called
    // on. With no user signed in, no address takes the token's place.
    setProperty("txtNoKidsTitle",
                QString(m_txtNoKidsTitle).replace(EmailToken, Labels::Isolate(user ? user->Email() : QString())));

    const QString config = backend->GetConfigValue(Model::Config::NoKidsMessage).StringValue();
    if (config.trimmed().isEmpty())
        return Log::Error("Unable to fetch NoKidsMessage from config");
    // Reached after the title is set, so a configuration that cannot be parsed does not keep the
    // address out of the title.
    setProperty("txtNoKidsMessage", FromJsonText<NoKidsText>(config).Message);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ContentCardWidgets.cpp"
