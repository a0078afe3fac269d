#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace Velmora {

/// Puts the process into another time zone for the length of a scope.
class ScopedTimeZone {
public:
    /// Written as a rule, so that no zone database is needed: UTC+12, and UTC+13 from late September to early April.
    static constexpr const char* NewZealand = "NZST-12NZDT,M9.5.0,M4.1.0/3";

    explicit ScopedTimeZone(const char* zone) { Use(zone); }
    ~ScopedTimeZone() { Use(m_previous); }
    Q_DISABLE_COPY_MOVE(ScopedTimeZone)

private:
    static void Use(const QByteArray& zone)
    {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    QByteArray m_previous = qgetenv("TZ");
};

} // namespace Velmora
