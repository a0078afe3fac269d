#include "Platform/Scene/Accessibility.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTextBoundaryFinder>

#include <algorithm>

// Qt offers no public way to change what its bridge reports of an item: the class that serves an item to screen
// readers is private, and so is the flag by which Qt's own factory picks the items it serves.
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace Velmora {
namespace {

/// Qt 6.4's interface for an item, with two of its answers mended:
/// - For a control of Quick Templates it reports the C++ class's kind, a button or, while `checkable`, a check box,
///   whatever `Accessible.role` says: a radio button would be heard as a check box, and a switch that its owner turns
///   on and off as a push button. Here the role is the one in `Accessible`.
/// - It reports no item as disabled, so a greyed control is heard as available. Here an item that is not enabled is
///   disabled, and a reader is told when that changes.
/// - It offers no value for a progress bar, and logs a warning at each change of one. Here a progress bar offers its
///   `value` between its `from` and `to`, which a reader cannot change.
/// - Asked for a word or a character of a one-line field at the end of its text, as a reader asks where the caret
///   stands, it never returns. Here a field's pieces of text are found from what it shows, a hidden password as its
///   dots.
/// - It says that the styles of a text cover no character, and a reader that reads a text run by run of its style
///   reads nothing. Here one run without a style covers the whole text.
class AccessibleItem : public QAccessibleQuickItem {
    using Base = QAccessibleQuickItem;

public:
    explicit AccessibleItem(QQuickItem* item)
        : QAccessibleQuickItem(item)
        , m_enabledChange(QObject::connect(item, &QQuickItem::enabledChanged, item, [this] {
            // Qt can make an interface for an item while its QML type is still being made, and keep it beside the one
            // it makes later: only the one that it hands out tells.
            if (QAccessible::queryAccessibleInterface(object()) != this)
                return;
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }))
    {
    }
    AccessibleItem(const AccessibleItem&) = delete;
    AccessibleItem& operator=(const AccessibleItem&) = delete;
    ~AccessibleItem() override { QObject::disconnect(m_enabledChange); }

    QAccessible::Role role() const override
    {
        const QObject* accessible = AccessibleOf(item());
        const auto declared
            = accessible ? accessible->property("role").value<QAccessible::Role>() : QAccessible::NoRole;
        return declared != QAccessible::NoRole ? declared : QAccessibleQuickItem::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.disabled = !item()->isEnabled();
        return state;
    }

    QVariant currentValue() const override
    {
        return IsProgressBar() ? item()->property("value") : Base::currentValue();
    }
    QVariant minimumValue() const override { return IsProgressBar() ? item()->property("from") : Base::minimumValue(); }
    QVariant maximumValue() const override { return IsProgressBar() ? item()->property("to") : Base::maximumValue(); }
    QVariant minimumStepSize() const override { return IsProgressBar() ? QVariant() : Base::minimumStepSize(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (!IsProgressBar())
            Base::setCurrentValue(value);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return IsOneLineField() ? Shown().mid(startOffset, endOffset - startOffset)
                                : Base::text(startOffset, endOffset);
    }
    int characterCount() const override { return IsOneLineField() ? int(Shown().size()) : Base::characterCount(); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (!IsOneLineField())
            return Base::textAtOffset(offset, boundary, start, end);
        return Piece(PieceAround(Shown(), offset, boundary), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (!IsOneLineField())
            return Base::textBeforeOffset(offset, boundary, start, end);
        const QString shown = Shown();
        const int from = PieceAround(shown, offset, boundary).first;
        return Piece(from > 0 ? PieceAround(shown, from - 1, boundary) : std::pair(0, 0), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (!IsOneLineField())
            return Base::textAfterOffset(offset, boundary, start, end);
        const QString shown = Shown();
        const int to = PieceAround(shown, offset, boundary).second;
        return Piece(PieceAround(shown, to, boundary), start, end);
    }

    QString attributes(int /*offset*/, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && IsProgressBar())
            return static_cast<QAccessibleValueInterface*>(this);
        return Base::interface_cast(type);
    }

private:
    /// A progress bar, also while its template is still being made and has not yet declared itself one, when it can
    /// already tell of a change of its value.
    bool IsProgressBar() const
    {
        const QAccessible::Role kind = role();
        return kind == QAccessible::ProgressBar
               || (kind == QAccessible::Client && item()->property("from").isValid()
                   && item()->property("to").isValid());
    }
    bool IsOneLineField() const { return item()->inherits("QQuickTextInput"); }
    QString Shown() const { return item()->property("displayText").toString(); }

    /// Where the piece of `text` of the kind `boundary` that holds `offset` starts and ends; at the end of the text the
    /// piece is empty.
    static std::pair<int, int> PieceAround(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
    {
        const int length = int(text.size());
        offset = std::clamp(offset, 0, length);
        if (boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary
            && boundary != QAccessible::SentenceBoundary)
            return {0, length};
        QTextBoundaryFinder finder(boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                                   : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                           : QTextBoundaryFinder::Sentence,
                                   text);
        finder.setPosition(offset);
        const int start = finder.isAtBoundary() ? offset : std::max(0, int(finder.toPreviousBoundary()));
        finder.setPosition(offset);
        const int end = offset == length ? length : int(finder.toNextBoundary());
        return {start, end < 0 ? length : end};
    }

    QString Piece(std::pair<int, int> piece, int* start, int* end) const
    {
        *start = piece.first;
        *end = piece.second;
        return Shown().mid(piece.first, piece.second - piece.first);
    }

    QMetaObject::Connection m_enabledChange;
};

QAccessibleInterface* CreateAccessibleItem(const QString& className, QObject* object)
{
    // Qt asks the factories for each class of the object, the most derived first, and its own factory answers at
    // QQuickItem, for the items that it marks as accessible. This one answers there too, just before it, so that a
    // factory for a class further down keeps the items it serves.
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && QQuickItemPrivate::get(item)->isAccessible ? new AccessibleItem(item) : nullptr;
}

} // namespace

QObject* AccessibleOf(const QObject* item)
{
    // A control can carry a second object of the same class, made before the QML type was known; it is looked up as
    // the bridge does, through the type's own attaching function.
    for (const QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") != 0)
            continue;
        const QQmlAttachedPropertiesFunc attach = qmlAttachedPropertiesFunction(nullptr, child->metaObject());
        return qmlAttachedPropertiesObject(const_cast<QObject*>(item), attach, false);
    }
    return nullptr;
}

void HearItemsAsDeclared()
{
    // The factory installed last is asked first; Qt's own was installed with the Quick module. Each stage of a run
    // installs this one again, and it is there once.
    QAccessible::removeFactory(&CreateAccessibleItem);
    QAccessible::installFactory(&CreateAccessibleItem);
}

} // namespace Velmora
