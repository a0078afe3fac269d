#include "Support/ScopedSystemLocale.h"

#include <QLocale>
#include <QtCore/private/qlocale_p.h>

namespace Velmora {

/// Qt asks the newest system locale object first; this one answers nothing itself, so every format and name comes
/// from the locale it falls back to.
class ScopedSystemLocale::Stand : public QSystemLocale {
public:
    explicit Stand(const char* name)
        : m_locale(QString::fromLatin1(name))
    {
    }

    QVariant query(QueryType, QVariant) const override { return {}; }
    QLocale fallbackLocale() const override { return m_locale; }

private:
    QLocale m_locale;
};

ScopedSystemLocale::ScopedSystemLocale(const char* name)
    : m_stand(std::make_unique<Stand>(name))
{
}

ScopedSystemLocale::~ScopedSystemLocale() = default;

} // namespace Velmora
