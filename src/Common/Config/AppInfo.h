#pragma once

#include "Platform/Scene/Properties.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Velmora::Common::Config {

/// Says which of Velmora's apps this is.
class AppInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// As the backend spells it, such as "parent".
    TEMPLATE_SETTING(QString, appType)
    TEMPLATE_SETTING(QString, appDisplayName)

public:
    const QString& AppDisplayName() const { return m_appDisplayName; }
};

} // namespace Velmora::Common::Config
