#pragma once

#include "Platform/Data/OrderedMap.h"

/// The text of every gateway operation. config/gateway-schema.graphql is the schema they rely on.
namespace Velmora::QEV::Util::GraphQlQueries {

extern const QString GetAccountById;
extern const QString GetKidsForAccount;
extern const QString GetFutureClassInformation;
extern const QString GetFocusForKid;
extern const QString GetFocusByProgram;
extern const QString GetRoadMapEntries;
extern const QString GetAllTrophyDefinitions;
extern const QString GetPrograms;
extern const QString GetJerseySizes;
extern const QString GetCentersMap;
extern const QString GetAccountSettings;
extern const QString ParentCheckIn;
extern const QString SubmitClassFeedback;
extern const QString SubmitHomeworkActivity;
extern const QString SubmitInClassActivity;
extern const QString SubmitActivityRatingSurvey;
extern const QString SubmitSurveyWithOneQuestion;
extern const QString SubmitAccountSettings;
extern const QString UpdateJerseySize;

/// Every text by the name of its constant.
OrderedMap<QString> All();

} // namespace Velmora::QEV::Util::GraphQlQueries
