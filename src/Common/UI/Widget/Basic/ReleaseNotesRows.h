#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// The heading above a group of rows.
class CategoryHeader : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, headerText)

public:
    using Component::Component;

    Q_INVOKABLE void Initialize(const QString& text) { m_headerText = text; }
};

/// One version with its notes.
class ReleaseNotesEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, versionText)
    VIEW_STATE(QString, messageText)

public:
    using Component::Component;

    /// The version and the message. The row has its height when this returns.
    void Init(const std::pair<QString, QString>& entry);
};

} // namespace Velmora::Common::UI::Widget
