#include "Platform/Scene/Text/Labels.h"

#include "Platform/Core/Log.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace Velmora {
namespace {

constexpr auto EscapedBracket = "<noparse><</noparse>";
/// The text between them takes the direction of its own first letter, and the sentence around it is laid out as if
/// it were one neutral character.
constexpr QChar FirstStrongIsolate(0x2068);
constexpr QChar PopDirectionalIsolate(0x2069);
/// Left-to-right, right-to-left and first strong isolate, and their end.
constexpr char16_t IsolateMarks[] = {0x2066, 0x2067, 0x2068, 0x2069};
constexpr qreal MaxIndentEm = 10;
/// Longer than any text that the app or its servers show in one label; the rest is left out.
constexpr qsizetype MaxTaggedLength = 200'000;

QString FindGlyph(const QString& name)
{
    static constexpr std::pair<const char*, char32_t> icons[] = {
#include "IconTable.inc"
    };
    static const QHash<QString, char32_t> codes(std::begin(icons), std::end(icons));
    const auto code = codes.constFind(name);
    return code == codes.cend() ? QString() : QString::fromUcs4(&*code, 1);
}

/// What can change the direction of a left-to-right sentence: a right-to-left letter, an Arabic digit, and the marks
/// that open or close an embedding, override or isolate, which would otherwise reach past the end of their text.
constexpr QChar::Direction SentenceTurning[] = {
    QChar::DirR,   QChar::DirAL,  QChar::DirAN,  QChar::DirLRE, QChar::DirLRO, QChar::DirRLE,
    QChar::DirRLO, QChar::DirPDF, QChar::DirLRI, QChar::DirRLI, QChar::DirFSI, QChar::DirPDI,
};

bool CanTurnTheSentence(const QString& text)
{
    // By code point, since some right-to-left scripts lie outside the first plane.
    return std::ranges::any_of(text.toUcs4(), [](uint code) {
        return std::ranges::find(SentenceTurning, QChar::direction(code)) != std::end(SentenceTurning);
    });
}

/// Reads tagged text once and keeps both of its renderings. Each run of text carries its whole style, so tags that
/// are unbalanced or span lines cannot break the document. The work grows in step with the text, however many tags
/// are left open.
class Converter {
public:
    Converter(QString tagged, qreal emPixels)
        : m_emPixels(emPixels)
    {
        static const QRegularExpression token(
            R"(<noparse><</noparse>|\r?\n|<(?<close>/?)(?<name>[a-zA-Z-]+)(?:=(?<value>[^<>\n]*))? ?/?>)");
        if (tagged.size() > MaxTaggedLength) {
            Log::Warning(
                QString("A label's text of %1 characters was cut to %2").arg(tagged.size()).arg(MaxTaggedLength));
            tagged.truncate(MaxTaggedLength);
        }
        qsizetype position = 0;
        for (const auto& match : token.globalMatch(tagged)) {
            AddText(tagged.mid(position, match.capturedStart() - position));
            AddToken(match);
            position = match.capturedEnd();
        }
        AddText(tagged.mid(position));
        if (!m_line.isEmpty() || m_marker)
            EndLine();
    }

    QString Rich() const { return m_rich; }
    QString Plain() const { return m_plain; }

private:
    void AddToken(const QRegularExpressionMatch& match)
    {
        const QString name = match.captured("name").toLower();
        if (match.captured() == EscapedBracket) {
            AddText("<");
        } else if (name.isEmpty() || name == "br") {
            EndLine();
            m_plain += '\n';
        } else if (!(match.capturedLength("close") ? Close(name) : Open(name, match.captured("value")))) {
            AddText(match.captured());
        }
    }

    bool Open(const QString& name, const QString& value)
    {
        if (const auto style = StyleIndex(name))
            ++m_styleDepth[*style];
        else if (name == "color")
            return OpenColor(value);
        else if (name == "margin-left")
            m_margin = Pixels(value);
        else if (name == "indent")
            StartIndent(Pixels(value));
        else if (name == "sprite")
            AddSprite(value.section('"', 1, 1));
        else
            return false;
        return true;
    }

    bool Close(const QString& name)
    {
        if (const auto style = StyleIndex(name))
            m_styleDepth[*style] = std::max(0, m_styleDepth[*style] - 1);
        else if (name == "color")
            m_colors.resize(std::max<qsizetype>(0, m_colors.size() - 1));
        else
            return name == "margin" || name == "indent"; // Both end with their line.
        return true;
    }

    bool OpenColor(QString value)
    {
        value.remove('"');
        // Tags put alpha last, where QColor expects it first; labels are drawn opaque.
        const QColor color(value.startsWith('#') ? value.left(7) : value);
        if (color.isValid())
            m_colors.append(color.name());
        return color.isValid();
    }

    void StartIndent(int pixels)
    {
        // Appended in place: a line of many indents must not copy the marker for each.
        if (!m_marker)
            m_marker.emplace();
        *m_marker += std::exchange(m_line, {});
        m_indent = pixels;
        m_plain += ' ';
    }

    void AddSprite(const QString& name)
    {
        // Between two clock times, the light markup takes ordinary words for a sprite: give them back.
        if (const QString glyph = FindGlyph(name); glyph.isEmpty())
            AddText(':' + name + ':');
        else
            m_line += QString(R"(<span style="font-family:'%1'">%2</span>)").arg(Labels::IconFamily(), glyph);
    }

    void AddText(const QString& text)
    {
        if (text.isEmpty())
            return;
        m_plain += text;
        QString run = text.toHtmlEscaped();
        for (size_t style = 0; style < std::size(Styles); ++style) {
            if (m_styleDepth[style] > 0)
                run = QString("<%1>%2</%1>").arg(Styles[style], run);
        }
        m_line += m_colors.isEmpty() ? run : QString(R"(<span style="color:%1">%2</span>)").arg(m_colors.last(), run);
    }

    void EndLine()
    {
        const QString text = m_line.isEmpty() ? "&nbsp;" : m_line;
        if (m_marker) {
            // A table is the only hanging indent that Qt's rich text lays out exactly.
            m_rich += QString(R"(<table cellspacing="0" cellpadding="0" style="margin-left:%1px"><tr>)"
                              R"(<td width="%2">%3</td><td style="white-space:pre-wrap">%4</td></tr></table>)")
                          .arg(QString::number(m_margin), QString::number(m_indent), *m_marker, text);
        } else {
            m_rich += QString(R"(<div style="margin-left:%1px;white-space:pre-wrap">%2</div>)")
                          .arg(QString::number(m_margin), text);
        }
        m_line.clear();
        m_marker.reset();
        m_margin = 0;
    }

    int Pixels(QString length) const
    {
        return qRound(qBound(0.0, length.remove("em").toDouble(), MaxIndentEm) * m_emPixels);
    }

    static std::optional<size_t> StyleIndex(const QString& name)
    {
        const auto* style = std::ranges::find_if(Styles, [&](const char* known) { return name == known; });
        return style == std::end(Styles) ? std::nullopt : std::optional(size_t(style - std::begin(Styles)));
    }

    static constexpr const char* Styles[] = {"b", "i", "u", "s"};

    qreal m_emPixels;
    QString m_rich;
    QString m_plain;
    QString m_line;
    std::optional<QString> m_marker;
    /// How many of each style are open; a count, where a list of the open tags would be searched at every run.
    std::array<int, std::size(Styles)> m_styleDepth{};
    QStringList m_colors;
    int m_margin = 0;
    int m_indent = 0;
};

} // namespace

QString Labels::Escape(const QString& text)
{
    return QString(text).replace('<', EscapedBracket);
}

QString Labels::Isolate(const QString& text)
{
    // Left-to-right text, as most names are, sits in a sentence as it is. Marks around it would cost on every screen:
    // none of the app's fonts has them, so each such label would load a fallback font for two unseen characters.
    if (!CanTurnTheSentence(text))
        return text;
    return FirstStrongIsolate + text + PopDirectionalIsolate;
}

QString Labels::ToAccessibleName(QString text)
{
    for (const char16_t mark : IsolateMarks)
        text.remove(QChar(mark));
    return text;
}

QString Labels::ToRichText(const QString& tagged, qreal emPixels)
{
    return Converter(tagged, emPixels).Rich();
}

QString Labels::ToPlainText(const QString& tagged)
{
    return Converter(tagged, 0).Plain();
}

QString Labels::IconFamily()
{
    return "Material Design Icons";
}

QString Labels::IconGlyph(const QString& name)
{
    const QString glyph = FindGlyph(name);
    if (glyph.isEmpty() && !name.isEmpty())
        qWarning("The icon font has no icon named \"%s\"", qUtf8Printable(name));
    return glyph;
}

} // namespace Velmora

#include "moc_Labels.cpp"
