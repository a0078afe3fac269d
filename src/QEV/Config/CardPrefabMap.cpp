#include "QEV/Config/CardPrefabMap.h"

#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::Config {

QQmlComponent* CardPrefabMap::TemplateFor(Model::CardTypes type) const
{
    const QString name = m_data.value(EnumName(type)).toString();
    return name.isEmpty() ? nullptr : LoadTemplate(name);
}

} // namespace Velmora::QEV::Config

#include "moc_CardPrefabMap.cpp"
