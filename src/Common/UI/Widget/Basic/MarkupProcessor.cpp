/*
 * Turns hand-typed markup into label tags by running a fixed series of regular expressions over
 * the text. At start the bullet tag is built from the template's sizes and the label's text is
 * converted once.
 */
#include "Common/UI/Widget/Basic/MarkupProcessor.h"

#include "Platform/Core/Format.h"

#include <QQuickItem>

namespace Velmora::Common::UI::Widget {

void MarkupProcessor::OnStarted()
{
    // Must come before ProcessText, because Convert reads this tag.
    m_bulletOpen = Format("<margin-left={0}em>•<indent={1}em>", m_bulletPointMargin, m_bulletPointIndent);
    ProcessText();
}

void MarkupProcessor::ProcessText()
{
    QQuickItem* targetText = Item();
    if (const QString text = targetText ? targetText->property("taggedText").toString() : QString(); !text.isEmpty())
        targetText->setProperty("taggedText", Convert(text));
}

QString MarkupProcessor::Convert(QString msg) const
{
    static const QRegularExpression bold(R"(\*\*([^*]+?)\*\*)");
    // The first character may not be a space, which keeps a "* " bullet from opening italics.
    static const QRegularExpression italic(R"(\*([^ ][^*]+?)\*)");
    static const QRegularExpression altItalic(R"(_([^*]+?)_)");
    static const QRegularExpression bullet(R"((?m)^ *\* (.+?)$)");
    static const QRegularExpression altBullet(R"((?m)^ *- (.+?)$)");
    static const QRegularExpression sprite(R"(:(?!\s|:)(.+?):)");

    // The order matters. On **bold**, the italic pattern run first would match **bold* and leave a
    // stray asterisk.
    const Syntax syntaxList[] = {
        {bold, "<b>", "</b>"},
        {italic, "<i>", "</i>"},
        {altItalic, "<i>", "</i>"},
        {bullet, m_bulletOpen, "</indent></margin>"},
        {altBullet, m_bulletOpen, "</indent></margin>"},
        {sprite, "<sprite=\"", "\" index=0>"},
    };
    for (const Syntax& syntax : syntaxList)
        msg.replace(syntax.Pattern, syntax.Open + "\\1" + syntax.Close);
    return msg;
}

} // namespace Velmora::Common::UI::Widget

#include "moc_MarkupProcessor.cpp"
