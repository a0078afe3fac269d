/*
 * Lists, for each settings record, the members that take part in reading its document. The class
 * feedback records spell out their keys, while the others name only the member. Records nest
 * through their member types: `VersionInfo` holds `VersionInfoItem` values, which have a table of
 * their own.
 */
#include "QEV/Model/SettingsDocuments.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

// The key stands beside the member, so renaming a member here does not change the document's key.
// A changed key in the document has to be followed in the quoted text.
FIELD_TABLE(ClassFeedbackTag, FIRESTORE_FIELD(Identifier, "identifier"), FIRESTORE_FIELD(DisplayName, "displayName"))
FIELD_TABLE(ClassFeedbackConfig, FIRESTORE_FIELD(ClassFeedbackTags, "classFeedbackTags"),
            FIRESTORE_FIELD(LowFeedbackTitle, "lowFeedbackTitle"), FIRESTORE_FIELD(LowFeedbackText, "lowFeedbackText"),
            FIRESTORE_FIELD(HighFeedbackTitle, "highFeedbackTitle"),
            FIRESTORE_FIELD(HighFeedbackText, "highFeedbackText"),
            FIRESTORE_FIELD(LowSubmittedTitle, "lowSubmittedTitle"),
            FIRESTORE_FIELD(LowSubmittedText, "lowSubmittedText"),
            FIRESTORE_FIELD(HighSubmittedTitle, "highSubmittedTitle"),
            FIRESTORE_FIELD(HighSubmittedText, "highSubmittedText"))
FIELD_TABLE(QEVHelpUrls, FIELD(supportTicketUrl), FIELD(feedbackUrl))
FIELD_TABLE(NoFocusInfo, FIELD(NoFocusTitle), FIELD(NoFocusMessage))
FIELD_TABLE(QevJerseyConfig, FIELD(ClassesUntilRankupJerseyAlert), FIELD(DaysSinceConfirmedThreshold))
FIELD_TABLE(VersionInfoItem, FIELD(Ios), FIELD(Android))
FIELD_TABLE(VersionInfo, FIELD(CurrentVersion), FIELD(StoreLink), FIELD(MinVersion))
FIELD_TABLE(StoreInfo, FIELD(Label), FIELD(Title), FIELD(PromoTitle), FIELD(PromoOfferTimeframe), FIELD(ButtonText),
            FIELD(ImageUrl), FIELD(StoreUrl))

} // namespace Velmora::QEV::Model
