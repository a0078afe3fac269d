#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Util/ColorUtil.h"

#include <QImage>

namespace Velmora::QEV::UI::Widget {

/// Takes a picture of the part of the window that an item covers.
class TextureCapture : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, target)

public:
    using Behaviour::Behaviour;

    /// Null while the item is not in a window.
    Task<QImage> CaptureTexture();
};

/// The badge for a finished focus, which can be shared as a picture.
class FocusCompletionCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TextureCapture*, capture)
    TEMPLATE_PART(QQuickItem*, content)
    TEMPLATE_SETTING(double, duration, 0.5)
    VIEW_STATE(QString, focusTitle)
    VIEW_STATE(QString, rankingText)
    VIEW_STATE(QColor, color, Qt::black)

public:
    using Component::Component;

    void Init(const QString& title, int ranking, const Util::PillarColorSet& colors);
    /// Only the first call does anything.
    Q_INVOKABLE void TweenIn();
    Q_INVOKABLE void ShareBadge() { CaptureAndShare(); }

private:
    Task<> CaptureAndShare();

    bool m_hasTweened = false;
};

} // namespace Velmora::QEV::UI::Widget
