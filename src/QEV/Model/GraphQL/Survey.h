#pragma once

#include "Platform/Data/EnumTable.h"
#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Value.h"

#include <vector>

/// The surveys that go with activities, and the answers to them.
namespace Velmora::QEV::Model {

/// The GraphQL type of a question's component.
enum class QuestionTypeName { Unknown, MultipleChoice, Numerical, Signature };
EnumTable Describe(QuestionTypeName);

/// How a question is answered.
enum class QuestionType { None, MultipleChoice, Rate, Numerical, Signature };
EnumTable Describe(QuestionType);

struct MultipleChoice {
    static FieldTable Fields();

    QString Id;
    QString Text;
};

struct AnswerComponent {
    static FieldTable Fields();

    QString Id;
    std::vector<MultipleChoice> Choices;
    std::optional<int> MaxSelectionCount;
    std::optional<int> Minimum;
    std::optional<int> Maximum;
    std::optional<int> CorrectValue;
};

struct SurveyStyle {
    static FieldTable Fields();

    bool DisplayAsRating = false;
};

struct SurveyQuestion {
    static FieldTable Fields();
    static QuestionTypeName GetTypeNameFromString(const QString& text);

    QuestionTypeName TypeName() const;
    Model::QuestionType QuestionType() const { return GetQuestionTypeFromTypeName(TypeName()); }
    Model::QuestionType GetQuestionTypeFromTypeName(QuestionTypeName typeName) const;
    /// Reads `Component` anew. Nothing without one, and for one that cannot be read, which it logs.
    std::optional<Model::AnswerComponent> AnswerComponent() const;

    /// As it came; its shape depends on "__typename".
    Value Component;
    QString Id;
    QString Text;
    std::optional<SurveyStyle> Style;
};

struct Survey {
    static FieldTable Fields();

    QString Id;
    QString Title;
    std::vector<SurveyQuestion> Questions;
};

struct SurveyAnswerInput {
    static FieldTable Fields();

    QString surveyId;
    QString questionId;
    std::optional<QString> answerId;
    std::optional<QStringList> answerIds;
    std::optional<int> answerNumber;
    std::optional<QString> answerText;
};

struct SurveyAnswerResponse {
    static FieldTable Fields();

    std::optional<QString> AnswerText;
    std::optional<int> AnswerNumber;
    QStringList Answers;
};

/// An earlier answer to a question.
struct SurveyResponse {
    static FieldTable Fields();

    std::optional<SurveyQuestion> Question;
    std::optional<SurveyAnswerResponse> Answer;
};

} // namespace Velmora::QEV::Model
