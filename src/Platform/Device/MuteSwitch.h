#pragma once

#include <QObject>

namespace Velmora::Device {

/// The phone's silent switch. A desktop has none, so it stays off until something sets it.
class MuteSwitch : public QObject {
    Q_OBJECT

public:
    static MuteSwitch& Instance();

    bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted);

signals:
    void mutedChanged(bool muted);

private:
    bool m_muted = false;
};

} // namespace Velmora::Device
