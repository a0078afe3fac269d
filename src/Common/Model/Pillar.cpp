#include "Common/Model/Pillar.h"

#include <stdexcept>

namespace Velmora::Common::Model {

ENUM_TABLE(Pillar, ENUM_ENTRY(Mental, "mental", "Brain Development"), ENUM_ENTRY(Physical, "physical"),
           ENUM_ENTRY(Character, "character"), ENUM_ENTRY(None, nullptr, "???"))

QString PillarMethods::Label(Pillar pillar)
{
    if (pillar < Pillar::Mental || pillar > Pillar::None)
        throw std::invalid_argument("Unhandled pillar type: " + EnumName(pillar).toStdString());
    return EnumDisplayName(pillar);
}

Pillar PillarMethods::Parse(const QString& text)
{
    return text == "brain" ? Pillar::Mental : FromWire<Pillar>(text).value_or(Pillar::None);
}

} // namespace Velmora::Common::Model
