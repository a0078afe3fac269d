#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>
#include <QImage>

namespace Velmora::QEV::UI::Widget {

/// One layer of a `LayeredImage`: a picture or an icon, in a colour.
class ImageLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QImage, texture)
    /// Shown while there is no picture.
    TEMPLATE_SETTING(QString, iconName)
    TEMPLATE_SETTING(QColor, color, Qt::white)

public:
    using QQuickItem::QQuickItem;

    QImage Texture() const { return m_texture; }
    void SetTexture(const QImage& texture) { setProperty("texture", texture); }
    void SetIcon(const QString& name) { setProperty("iconName", name); }
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color) { setProperty("color", color); }
};

/// Pictures on top of each other, with an optional animation.
class LayeredImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the layers, the bottom one first.
    TEMPLATE_PART(QQuickItem*, images)
    /// An item whose states are the animations. Each ends by calling `AnimationFinishedCallback`.
    TEMPLATE_SETTING(QQuickItem*, animator)
    TEMPLATE_SETTING(QString, reRunAnimationString)
    TEMPLATE_SETTING(bool, playAnimOnAwake)

public:
    using Component::Component;

    QList<ImageLayer*> Images() const;
    /// Null when there are no layers.
    ImageLayer* Bottom() const { return Images().value(0); }
    ImageLayer* Top() const { return Images().value(Images().size() - 1); }

    Q_INVOKABLE void PlayAnimation();
    void SetAnimationClip(const QString& animationName, bool playOnAwake);
    Q_INVOKABLE void AnimationFinishedCallback() { emit animationFinished(); }

    void SetActive(bool active) { setVisible(active); }
    double GetWidth() const { return width(); }

    /// For the owner's own use.
    int ImgValue = 0;

signals:
    void animationFinished();

protected:
    void OnCreated() override;
};

} // namespace Velmora::QEV::UI::Widget
