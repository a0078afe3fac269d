#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

enum class ToastLength { Long, Normal };

struct Toast {
    QString bodyText;
    ToastLength length = ToastLength::Long;
};

/// One short message that closes and destroys itself.
class ToastWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the template animates on `bShow`, and calls `WaitToClose` and `Cleanup` when it has.
    TEMPLATE_SETTING(bool, toastAnimator)
    TEMPLATE_SETTING(double, paddingHor, 50)
    TEMPLATE_SETTING(double, paddingVert, 12)
    VIEW_STATE(QString, bodyLabel)
    VIEW_STATE(bool, bShow)

public:
    static constexpr double LongWait = 5;
    static constexpr double NormalWait = 3;

    using Component::Component;

    void Init(const Toast& toastItem);
    Q_INVOKABLE Velmora::Task<> WaitToClose();
    Q_INVOKABLE void Cleanup();

private:
    ToastLength m_length = ToastLength::Long;
};

} // namespace Velmora::Common::UI::Widget
