/*
 * Lists the survey fields and works out how a question is to be answered. A question keeps its
 * component as a raw value: TypeName reads the type's name from it, GetQuestionTypeFromTypeName
 * joins that with the question's style, and AnswerComponent converts the whole value.
 */
#include "QEV/Model/GraphQL/Survey.h"

#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

// The first enum names the gateway's components, the second the kinds of question told apart here.
// Rate has no component of its own.
ENUM_TABLE(QuestionTypeName, ENUM_ENTRY(Unknown), ENUM_ENTRY(MultipleChoice, "MultipleChoiceComponent"),
           ENUM_ENTRY(Numerical, "NumericalComponent"), ENUM_ENTRY(Signature, "SignatureComponent"))
ENUM_TABLE(QuestionType, ENUM_ENTRY(None), ENUM_ENTRY(MultipleChoice), ENUM_ENTRY(Rate), ENUM_ENTRY(Numerical),
           ENUM_ENTRY(Signature))
FIELD_TABLE(MultipleChoice, FIELD(Id), FIELD(Text))
FIELD_TABLE(AnswerComponent, FIELD(Id), FIELD(Choices), FIELD(MaxSelectionCount), FIELD(Minimum), FIELD(Maximum),
            FIELD(CorrectValue))
FIELD_TABLE(SurveyStyle, FIELD(DisplayAsRating))
FIELD_TABLE(SurveyQuestion, FIELD(Component), FIELD(Id), FIELD(Text), FIELD(Style))
FIELD_TABLE(Survey, FIELD(Id), FIELD(Title), FIELD(Questions))
FIELD_TABLE(SurveyAnswerInput, FIELD(surveyId), FIELD(questionId), FIELD(answerId), FIELD(answerIds),
            FIELD(answerNumber), FIELD(answerText))
FIELD_TABLE(SurveyAnswerResponse, FIELD(AnswerText), FIELD(AnswerNumber), FIELD(Answers))
FIELD_TABLE(SurveyResponse, FIELD(Question), FIELD(Answer))

QuestionTypeName SurveyQuestion::GetTypeNameFromString(const QString& text)
{
    // Text outside the table becomes Unknown, which later maps to QuestionType::None.
    return FromWire<QuestionTypeName>(text).value_or(QuestionTypeName::Unknown);
}

QuestionTypeName SurveyQuestion::TypeName() const
{
    // GraphQL's own field for an object's type, present only when the query selects it.
    return GetTypeNameFromString(Component["__typename"].AsString());
}

QuestionType SurveyQuestion::GetQuestionTypeFromTypeName(QuestionTypeName typeName) const
{
    switch (typeName) {
    case QuestionTypeName::MultipleChoice:
        // MultipleChoiceComponent gives Rate when the style sets DisplayAsRating, and
        // MultipleChoice when it does not or there is no style.
        return Style && Style->DisplayAsRating ? Model::QuestionType::Rate : Model::QuestionType::MultipleChoice;
    case QuestionTypeName::Numerical:
        return Model::QuestionType::Numerical;
    case QuestionTypeName::Signature:
        return Model::QuestionType::Signature;
    default:
        return Model::QuestionType::None;
    }
}

std::optional<AnswerComponent> SurveyQuestion::AnswerComponent() const
{
    try {
        // The Model prefix is needed because this method has the same name as the type and hides
        // it within the class.
        return FromValue<std::optional<Model::AnswerComponent>>(Component);
    } catch (const DataError& error) {
        // A component that does not convert costs only its own answer, not the survey; it is
        // logged on each call, as the result is not kept.
        Log::Exception(error);
        return std::nullopt;
    }
}

} // namespace Velmora::QEV::Model
