#pragma once

#include "Platform/Scene/Component.h"

#include <QImage>

namespace Velmora::Common::UI::Widget {

/// A control with a label, which its template or code may set.
class LabeledControl : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_SETTING(QString, text)

public:
    using Component::Component;

    QString Text() const { return m_text; }
    void SetText(const QString& message) { setProperty("text", message); }
};

/// One choice of several. It only reports taps: its owner says which one is chosen.
class RadioButton : public LabeledControl {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, imageActive)
    TEMPLATE_SETTING(QString, imageInactive)
    VIEW_STATE(bool, toggled)

public:
    using LabeledControl::LabeledControl;

    void Init(std::function<void()> onClick);
    Q_INVOKABLE void SetToggled(bool toggled) { m_toggled = toggled; }

signals:
    void clicked();
};

/// A button with a picture and a label.
class ImageTextButton : public LabeledControl {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QImage, image)

public:
    using LabeledControl::LabeledControl;

    void SetSprite(const QImage& sprite) { m_image = sprite; }
    void AddButtonCallback(std::function<void()> onClick);

signals:
    void clicked();
};

/// A toggle with a label.
class TextToggle : public LabeledControl {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(bool, isOn)

public:
    using LabeledControl::LabeledControl;

    bool IsOn() const { return m_isOn; }
    Q_INVOKABLE void SetIsOn(bool isOn) { setProperty("isOn", isOn); }
    void AddToggleCallback(std::function<void(bool)> onToggle);
};

} // namespace Velmora::Common::UI::Widget
