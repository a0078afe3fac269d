#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Velmora {

/// The one way from tagged text, and from icon names, to what a label draws.
///
/// The known tags are b, i, u, s, br, color, margin-left, indent and sprite. Anything else is shown as it is written,
/// so no text can make a label load a picture or follow a link.
class Labels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString iconFamily READ IconFamily CONSTANT)

public:
    using QObject::QObject;

    /// Makes outside text safe to put into a tagged text. Text without a '<' comes out unchanged.
    Q_INVOKABLE static QString Escape(const QString& text);
    /// Sets outside text, such as a name, into a sentence so that its writing direction stays its own: a name in
    /// Arabic neither turns an English sentence right to left nor moves its full stop. Only text that could do so is
    /// changed; a name in Latin letters, and empty text, come out as they went in. A text shown by itself needs none
    /// of this.
    Q_INVOKABLE static QString Isolate(const QString& text);
    /// What a screen reader gets of a shown text: the same, without the marks that `Isolate` sets, which steer only
    /// how it is laid out, and which a speech engine would pause at and a braille display write out.
    Q_INVOKABLE static QString ToAccessibleName(QString text);
    Q_INVOKABLE static QString ToRichText(const QString& tagged, qreal emPixels);
    Q_INVOKABLE static QString ToPlainText(const QString& tagged);

    static QString IconFamily();
    /// The icon font's character for `name`. An unknown name is a mistake in a template, and is warned about.
    Q_INVOKABLE static QString IconGlyph(const QString& name);
};

} // namespace Velmora
