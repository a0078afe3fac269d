#pragma once

#include "Common/Model/Assessment.h"
#include "Platform/Async/Task.h"

#include <functional>

/// Reads the assessment documents of the CMS.
namespace Velmora::QEV::Model::AssessmentUtils {

/// Gives the fields of a Firestore document.
using DocumentReader = std::function<Task<Value>(DocumentReference)>;

/// Resolves each question's pictures through `readDocument`, one at a time. Fails when such a read does, and with
/// DataError when "questions" is no list.
Task<Common::Model::Assessment> CreateModel(Value fields, DocumentReader readDocument);

} // namespace Velmora::QEV::Model::AssessmentUtils
