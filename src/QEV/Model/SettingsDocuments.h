#pragma once

#include "Platform/Data/FieldTable.h"

#include <QStringList>

#include <optional>
#include <vector>

/// Settings kept outside the app: JSON texts of remote config (`FromJsonText`) and the shop's file (`FromYamlText`).
namespace Velmora::QEV::Model {

struct ClassFeedbackTag {
    static FieldTable Fields();

    /// Sent with the feedback.
    QString Identifier;
    QString DisplayName;
};

/// The texts around a low and a high rating, before and after it is sent.
struct ClassFeedbackConfig {
    static FieldTable Fields();

    std::vector<ClassFeedbackTag> ClassFeedbackTags;
    QString LowFeedbackTitle;
    QString LowFeedbackText;
    QString HighFeedbackTitle;
    QString HighFeedbackText;
    QString LowSubmittedTitle;
    QString LowSubmittedText;
    QString HighSubmittedTitle;
    QString HighSubmittedText;
};

struct QEVHelpUrls {
    static FieldTable Fields();

    std::optional<QString> supportTicketUrl;
    std::optional<QString> feedbackUrl;
};

struct NoFocusInfo {
    static FieldTable Fields();

    QString NoFocusTitle;
    QString NoFocusMessage;
};

struct QevJerseyConfig {
    static FieldTable Fields();

    /// This close to the next rank, the card announces the new jersey.
    int ClassesUntilRankupJerseyAlert = 0;
    /// For this long after the size was confirmed, the feed leaves the card out.
    int DaysSinceConfirmedThreshold = 0;
};

/// One value for each platform.
struct VersionInfoItem {
    static FieldTable Fields();

    QString Ios;
    QString Android;
};

struct VersionInfo {
    static FieldTable Fields();

    std::optional<VersionInfoItem> CurrentVersion;
    std::optional<VersionInfoItem> StoreLink;
    std::optional<VersionInfoItem> MinVersion;
};

/// The shop card's texts and links; what the file leaves out is empty.
struct StoreInfo {
    static FieldTable Fields();

    QString Label;
    QString Title = "Shop Velmora";
    QString PromoTitle;
    QString PromoOfferTimeframe;
    QString ButtonText;
    QString ImageUrl;
    QString StoreUrl;
};

} // namespace Velmora::QEV::Model
