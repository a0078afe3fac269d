#pragma once

#include "Common/Model/Pillar.h"
#include "Platform/Data/Value.h"

#include <vector>

/// The questionnaire that a parent fills in for a kid, and its scored results.
namespace Velmora::Common::Model {

/// A choice of a question or, with only `QuestionId` and `AnswerKey`, an answered one in a result.
struct AssessmentAnswer {
    QString QuestionId;
    QString UniqueKey;
    QString Text;
    std::optional<qint64> Score;
    QString AnswerKey;
};

struct Question {
    QString Id;
    QString PresentationType;
    QString QuestionText;
    std::vector<AssessmentAnswer> Answers;
    Model::Pillar Pillar = Model::Pillar::Mental;
    /// Cloud-storage paths.
    QStringList ImageUrls;
};

struct Assessment {
    QString Id;
    std::optional<QString> Title;
    std::vector<Question> Questions;
    QString VersionName;
    int VersionNumber = 0;
};

struct AssessmentResults {
    AssessmentResults() = default;
    /// Throws DataError for a "timestamp" that is no integer and for "answers" that are no list.
    AssessmentResults(QString id, const Value& fields);

    QString Id;
    QString AssessmentId;
    QString ChildId;
    qint64 Timestamp = 0;
    QString UserId;
    std::optional<bool> Viewed;
    std::vector<AssessmentAnswer> Answers;
    std::optional<OrderedMap<qint64>> ScoreMap;
    /// By pillar key: "character", "physical", and "brain" or "mental".
    std::optional<OrderedMap<double>> Scores;
    /// By pillar key, then by focus key.
    std::optional<OrderedMap<OrderedMap<double>>> Focuses;
};

/// Names and explains one focus of a pillar.
struct Focus {
    Focus() = default;
    explicit Focus(const Value& fields);

    QString Label;
    int Order = 0;
    QString ParentId;
    QString Pillar;
    QString Description;
};

} // namespace Velmora::Common::Model
