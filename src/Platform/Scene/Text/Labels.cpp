#include "Platform/Scene/Text/Labels.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace Velmora {
namespace {

constexpr auto EscapedBracket = "<noparse><</noparse>";
constexpr qreal MaxIndentEm = 10;

QString FindGlyph(const QString& name)
{
    static constexpr std::pair<const char*, char32_t> icons[] = {
#include "IconTable.inc"
    };
    static const QHash<QString, char32_t> codes(std::begin(icons), std::end(icons));
    const auto code = codes.constFind(name);
    return code == codes.cend() ? QString() : QString::fromUcs4(&*code, 1);
}

/// Reads tagged text once and keeps both of its renderings. Each run of text carries its whole style, so tags that
/// are unbalanced or span lines cannot break the document.
class Converter {
public:
    Converter(const QString& tagged, qreal emPixels)
        : m_emPixels(emPixels)
    {
        static const QRegularExpression token(
            R"(<noparse><</noparse>|\r?\n|<(?<close>/?)(?<name>[a-zA-Z-]+)(?:=(?<value>[^<>\n]*))? ?/?>)");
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
        if (IsStyle(name))
            m_styles.append(name);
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
        if (IsStyle(name))
            m_styles.removeOne(name);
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
        m_marker = m_marker.value_or(QString()) + std::exchange(m_line, {});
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
        for (const char* style : Styles) {
            if (m_styles.contains(style))
                run = QString("<%1>%2</%1>").arg(style, run);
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

    static bool IsStyle(const QString& name)
    {
        return std::ranges::any_of(Styles, [&](const char* style) { return name == style; });
    }

    static constexpr const char* Styles[] = {"b", "i", "u", "s"};

    qreal m_emPixels;
    QString m_rich;
    QString m_plain;
    QString m_line;
    std::optional<QString> m_marker;
    QStringList m_styles;
    QStringList m_colors;
    int m_margin = 0;
    int m_indent = 0;
};

} // namespace

QString Labels::Escape(const QString& text)
{
    return QString(text).replace('<', EscapedBracket);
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
