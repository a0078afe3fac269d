/*
 * Fills numbered placeholders in one pass from left to right, copying the text between matches
 * unchanged.
 */
#include "Platform/Core/Format.h"

#include <QRegularExpression>

namespace Velmora {

QString Detail::FillPlaceholders(QStringView pattern, const QStringList& arguments)
{
    static const QRegularExpression token(R"(\{\{|\}\}|\{([0-9]{1,3})\})");

    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(pattern.toString())) {
        text += pattern.sliced(done, match.capturedStart() - done);
        // An index past the arguments falls back to the match itself, so "{5}" with two arguments
        // stays "{5}". A doubled brace captures no number and keeps one character.
        text += match.hasCaptured(1) ? arguments.value(match.captured(1).toInt(), match.captured())
                                     : match.captured().left(1);
        done = match.capturedEnd();
    }
    return text.append(pattern.sliced(done));
}

} // namespace Velmora
