/*
 * Declares the feed cards for mail, backend messages, the class photo, the shop and accounts
 * without kids. They share one pattern: Init fills the view state that the template binds to,
 * OnClickAction or an invokable method reacts to taps, and GetCardType supplies the name that goes
 * with analytics events. The photo and shop cards also keep what they loaded, because their
 * buttons need it after loading ends.
 */
#pragma once

#include "Common/UI/Widget/Layout/SmoothDynamicImage.h"
#include "QEV/Model/SettingsDocuments.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"

/// The cards that carry content or a notice.
namespace Velmora::QEV::UI::Widget {

/// Leads to the inbox.
class MailCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "mail_card"; }
    void OnClickAction() override;

protected:
    // The template holds all that this card shows, so there is nothing to bind.
    void Init(const CardPtr&, const SharedData&) override {}
};

/// A title and a message written in the backend.
class ManagedContentCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, message)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "managed_content_card"; }
    // The frame shows HeaderTitle only when this is true, so Init has to set the title.
    bool HasHeader() const override { return true; }

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;
};

/// The kid's latest class photo.
class TimelineCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::Common::UI::Widget::SmoothDynamicImage*, smoothDynamicImage)
    TEMPLATE_SETTING(QString, headerTitle, "New post on your timeline!")
    VIEW_STATE(bool, canShare)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    // Differs from the class name, and is also handed to ShareImage; renaming it would change what
    // analytics receives.
    QString GetCardType() const override { return "moments_card"; }
    bool HasHeader() const override { return true; }
    void OnClickAction() override;
    Q_INVOKABLE void OnShare();

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;

private:
    // Started by Init and not awaited there, so the card is usable while the picture is still on
    // its way.
    Task<> LoadPhoto();

    // Null until LoadPhoto has a picture; kept beyond display because OnShare hands it on.
    QImage m_imageTexture;
};

/// The shop's current promotion.
class StoreCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    /// Its placeholder stands in when the shop has no picture.
    TEMPLATE_PART(Velmora::Common::UI::Widget::SmoothDynamicImage*, smoothDynamicImage)
    VIEW_STATE(QString, txtCardTitle)
    VIEW_STATE(QString, txtMessageHeading)
    VIEW_STATE(QString, txtMessageBody)
    VIEW_STATE(QString, txtTagText)
    VIEW_STATE(QString, txtButtonText)
    VIEW_STATE(bool, ctnTag)
    VIEW_STATE(bool, ctnBodyText)
    VIEW_STATE(bool, openStoreButton)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "store_card"; }
    // Turns off the button that covers the card, so that the store button inside is the one way to
    // the shop.
    bool Clickable() const override { return false; }
    Q_INVOKABLE void OnStoreButton();

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;

private:
    Task<> LoadInfo();

    // Empty until LoadInfo succeeds, and OnStoreButton does nothing while it is.
    std::optional<Model::StoreInfo> m_info;
};

/// Tells an account without kids how to get one linked.
class NoKidsNoticeWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    /// "{user_email}" stands for the signed-in address.
    TEMPLATE_PART(QString, txtNoKidsTitle)
    TEMPLATE_PART(QString, txtNoKidsMessage)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "no_kids_card"; }

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;
};

} // namespace Velmora::QEV::UI::Widget
