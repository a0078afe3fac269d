/*
 * Lays out text along a curve as one matrix per visible character. PlaceGlyphs measures the text
 * as if it were flat, turns the middle of each character into a fraction of the widest line, and
 * asks the virtual ComputeTransformationMatrix where that fraction lies. TextOnCircle answers by
 * mapping the fraction to an angle. A change of text, font or a circle setting runs the whole
 * layout again.
 */
#include "QEV/UI/Widget/CurvedText/TextOnCurve.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QtMath>

namespace Velmora::QEV::UI::Widget {

namespace {

/// What a reader takes for one character each: an accent stays with its letter.
QStringList CharactersOf(const QString& line)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    // Past the last boundary the finder gives -1, which ends the loop.
    for (qsizetype start = 0; finder.toNextBoundary() > 0; start = finder.position())
        characters.append(line.mid(start, finder.position() - start));
    return characters;
}

} // namespace

void TextOnCurve::OnCreated()
{
    connect(this, &TextOnCurve::textChanged, this, &TextOnCurve::PlaceGlyphs);
    connect(this, &TextOnCurve::fontChanged, this, &TextOnCurve::PlaceGlyphs);
    PlaceGlyphs();
}

void TextOnCurve::PlaceGlyphs()
{
    const QFontMetricsF metrics(m_font);
    const QStringList lines = m_text.split('\n');
    const TextInfo info{int(CharactersOf(m_text).size()), int(lines.size()), metrics.ascent()};
    // Starting at 1 keeps the divisor below from being zero when no line has any width.
    double textWidth = 1;
    for (const QString& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));

    QVariantList placed;
    for (int line = 0; line < lines.size(); ++line) {
        const double left = (textWidth - metrics.horizontalAdvance(lines[line])) / 2;
        QString written;
        for (const QString& character : CharactersOf(lines[line])) {
            written += character;
            // A blank gets no glyph, but it is already in `written`, so the characters after it
            // keep their distance.
            if (character.trimmed().isEmpty())
                continue;
            // Measuring the whole prefix lets kerning count. With `left` 20, a prefix 30 wide and
            // a last character 10 wide, the middle is 45, or 0.45 of a width of 100.
            const double middle = left + metrics.horizontalAdvance(written) - metrics.horizontalAdvance(character) / 2;
            placed.append(QVariantMap{{"text", character},
                                      {"matrix", ComputeTransformationMatrix(middle / textWidth, info, line)}});
        }
    }
    m_glyphs = placed;
}

void TextOnCircle::OnCreated()
{
    for (const auto changed : {&TextOnCircle::radiusChanged, &TextOnCircle::arcDegreesChanged,
                               &TextOnCircle::angularOffsetChanged, &TextOnCircle::maxDegreesPerLetterChanged})
        connect(this, changed, this, &TextOnCircle::PlaceGlyphs);
    TextOnCurve::OnCreated();
}

QMatrix4x4 TextOnCircle::ComputeTransformationMatrix(double zeroToOnePos, const TextInfo& textInfo, int line) const
{
    // `split` gives at least one line even for an empty text, so this does not divide by zero.
    const int lettersPerLine = textInfo.characterCount / textInfo.lineCount;
    const double arc = std::min(m_arcDegrees, double(m_maxDegreesPerLetter) * lettersPerLine);
    // Fraction 0.5 falls on the offset: with an offset of -90 and an arc of 90, the text runs from
    // -135 to -45 degrees.
    const double degrees = m_angularOffset + (zeroToOnePos - 0.5) * arc;
    const double lineRadius = m_radius - textInfo.lineHeight * line;

    QMatrix4x4 matrix;
    matrix.translate(float(std::cos(qDegreesToRadians(degrees)) * lineRadius),
                     float(std::sin(qDegreesToRadians(degrees)) * lineRadius));
    // Applied after the translation, so the glyph turns about its own point and not about the
    // centre. At -90 degrees, the top, the turn is 0 and the glyph stands upright.
    matrix.rotate(float(degrees + 90), 0, 0, 1);
    return matrix;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TextOnCurve.cpp"
