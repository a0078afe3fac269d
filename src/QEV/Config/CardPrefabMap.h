#pragma once

#include "Platform/Scene/Properties.h"
#include "QEV/Model/Card/Card.h"

#include <QObject>
#include <QQmlComponent>
#include <QVariantMap>

namespace Velmora::QEV::Config {

/// Says which template shows each type of feed card.
class CardPrefabMap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Template names by the name of the card type, so that only the cards of a feed are ever compiled.
    TEMPLATE_PART(QVariantMap, data)

public:
    using QObject::QObject;

    /// Null for a type without a template.
    QQmlComponent* TemplateFor(Model::CardTypes type) const;
};

} // namespace Velmora::QEV::Config
