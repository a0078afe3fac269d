/*
 * Ties three members of a category to explicit lower-camel-case keys and leaves out Videos, which
 * the fetch fills.
 */
#include "QEV/Model/ContentLibraryCategory.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(ContentLibraryCategory, FIRESTORE_FIELD(CategoryLabel, "categoryLabel"),
            FIRESTORE_FIELD(IconUrl, "iconUrl"), FIRESTORE_FIELD(DisplayOrder, "displayOrder"))

} // namespace Velmora::QEV::Model
