#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::QEV::UI::Widget {

/// Base of the items of a `SelectableItemSelector`.
class AbstractSelectableItem : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_STATE(bool, selected)
    VIEW_STATE(int, itemIndex)
    /// Shown while selected, by the items that show one.
    VIEW_STATE(QString, label)

public:
    using Component::Component;

    virtual void Init(int index, std::function<void()> selectedCallback, const QString& labelText);
    int Index() const { return m_itemIndex; }

    /// A tap. It does nothing on the selected item.
    Q_INVOKABLE virtual void Select();
    virtual void SetSelected(bool value, bool force);

protected:
    virtual void OnSelect(bool value) = 0;

private:
    std::function<void()> m_selectedCallback;
};

/// A numbered ring that fills and shows its label while it is selected.
class ScalablePip : public AbstractSelectableItem {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QColor, color)
    TEMPLATE_SETTING(int, showingBorderWidth)
    TEMPLATE_SETTING(int, showingFontSize)
    TEMPLATE_SETTING(double, fontScaleTime, 0.2)
    TEMPLATE_SETTING(QEasingCurve, fontScaleEase, QEasingCurve::InOutCubic)
    VIEW_STATE(QString, text)
    /// White on the filled pip; otherwise the text has the pip's colour.
    VIEW_STATE(bool, textIsWhite)
    /// The share of `showingFontSize` at which the text is drawn.
    VIEW_STATE(double, fontScale, 1)
    VIEW_STATE(int, borderWidth)

public:
    using AbstractSelectableItem::AbstractSelectableItem;

    void Init(int index, std::function<void()> selectedCallback, const QString& labelText) override;

protected:
    void OnSelect(bool value) override;

private:
    Tween m_curSequence;
};

/// A bar that is faint unless it is selected.
class SelectableBar : public AbstractSelectableItem {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, bar)
    TEMPLATE_SETTING(double, fadeTime)
    TEMPLATE_SETTING(double, offAlpha)

public:
    using AbstractSelectableItem::AbstractSelectableItem;

protected:
    void OnSelect(bool value) override;
};

} // namespace Velmora::QEV::UI::Widget
