/*
 * Finds a provider's button look by parsing the type name of the entries in turn; the first match
 * wins, and a type without one gets the default look.
 */
#include "Common/Config/AuthButtonConfig.h"

namespace Velmora::Common::Config {

const AuthButtonInfo& AuthButtonConfig::Find(Model::AuthType type) const
{
    for (const AuthButtonInfo* entry : m_entries) {
        if (ParseEnum<Model::AuthType>(entry->m_type) == type)
            return *entry;
    }
    return m_fallback;
}

} // namespace Velmora::Common::Config

#include "moc_AuthButtonConfig.cpp"
