/*
 * Turns the fields of an assessment document into an Assessment. Questions and answers come
 * straight from the given fields, while pictures are references that lead to further documents,
 * fetched through the caller's reader. Each read is awaited before the next starts, so paths
 * follow the order of their references.
 */
#include "QEV/Model/AssessmentUtils.h"

#include "Platform/Data/DataError.h"

namespace Velmora::QEV::Model::AssessmentUtils {

using namespace Common::Model;

namespace {

constexpr auto MediaFolder = "flamelink/media/";

Question ReadQuestion(const Value& fields)
{
    Question question{.Id = fields["id"].AsString(),
                      .PresentationType = fields["presentationType"].AsString(),
                      .QuestionText = fields["questionText"].AsString()};
    for (const Value& answer : fields["answers"].MapElements())
        question.Answers.push_back(
            {question.Id, answer["uniqueKey"].AsString(), answer["text"].AsString(), answer["score"].TryInt()});
    // Without a text here, the question keeps the default Pillar.
    if (const std::optional<QString> pillar = fields["pillar"].TryString())
        question.Pillar = PillarMethods::Parse(*pillar);
    return question;
}

/// The paths are object names, which the storage client encodes as one segment: no file name can leave the folder.
Task<QStringList> ReadImagePaths(ValueList images, DocumentReader readDocument)
{
    QStringList paths;
    for (const Value& image : images) {
        // Entries that are no references are skipped, as are media documents without a "file"
        // text, so the result can be shorter than the image list.
        if (!image.IsReference())
            continue;
        const Value media = co_await readDocument(*image.TryReference());
        if (const std::optional<QString> file = media["file"].TryString())
            paths.append(MediaFolder + *file);
    }
    co_return paths;
}

} // namespace

// The parameters are taken by value because the coroutine still uses them after its first wait,
// when a caller's temporaries could be gone.
Task<Assessment> CreateModel(Value fields, DocumentReader readDocument)
{
    // A missing key passes this check; only a value of another kind is refused.
    if (fields.Contains("questions") && !fields["questions"].IsList())
        throw DataError("The questions of an assessment are not a list");

    // The version number is read as text, and toInt gives 0 when that text is no number.
    Assessment assessment{.Id = fields["id"].AsString(),
                          .Title = fields["title"].TryString(),
                          .VersionName = fields["versionId"].AsString(),
                          .VersionNumber = fields["versionNumber"].AsString().toInt()};
    for (const Value& entry : fields["questions"].MapElements()) {
        Question question = ReadQuestion(entry);
        question.ImageUrls = co_await ReadImagePaths(entry["image"].AsList(), readDocument);
        assessment.Questions.push_back(std::move(question));
    }
    co_return assessment;
}

} // namespace Velmora::QEV::Model::AssessmentUtils
