#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Velmora {

/// Has a screen reader present its `text` when that text appears or changes in place, such as an error that replaces a
/// title. It draws nothing.
///
/// Qt 6.4 has no event that announces a text, and a reader says nothing of a new name on an item that it can see; it
/// speaks an item of the notification kind at the moment that item becomes visible. So this item shows from each change
/// of its text until the text goes. Its first text, and one that was hidden with what holds it, are not told again: a
/// screen that comes back does not repeat what it said when it was left.
class Announcement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit Announcement(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

signals:
    void textChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QString m_text;
};

} // namespace Velmora
