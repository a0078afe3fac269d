#pragma once

#include "Platform/Scene/Scrolling/ScrollView.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::QEV::UI::Widget {

/// A scroll view that rests only at its top or at its bottom, and glides to the nearer one when it is let go.
class AutoCompletingScrollRect : public ScrollView {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, scrollTweenTime, 0.25)
    TEMPLATE_SETTING(QEasingCurve, scrollEase, QEasingCurve::InOutCubic)

public:
    using ScrollView::ScrollView;

    Q_INVOKABLE void ForceToTop() { Glide(true); }
    Q_INVOKABLE void ForceToBottom() { Glide(false); }

    /// Each adds or removes a method of `listener`.
    template <class T>
    void EditTopListener(bool add, T* listener, void (T::*action)())
    {
        EditListener(&AutoCompletingScrollRect::reachedTop, add, listener, action);
    }
    template <class T>
    void EditBottomListener(bool add, T* listener, void (T::*action)())
    {
        EditListener(&AutoCompletingScrollRect::reachedBottom, add, listener, action);
    }
    template <class T>
    void EditBeginTweenListener(bool add, T* listener, void (T::*action)())
    {
        EditListener(&AutoCompletingScrollRect::beginTween, add, listener, action);
    }

signals:
    void beginTween();
    void reachedTop();
    void reachedBottom();

protected:
    void OnBeginDrag() override { m_curTween.Kill(); }
    void OnEndDrag() override { Glide(VerticalNormalizedPosition() >= 0.5); }
    bool OnScroll(QPointF distance) override;

private:
    template <class T>
    void EditListener(void (AutoCompletingScrollRect::*signal)(), bool add, T* listener, void (T::*action)())
    {
        if (add)
            connect(this, signal, listener, action, Qt::UniqueConnection);
        else
            disconnect(this, signal, listener, action);
    }

    void Glide(bool toTop);

    Tween m_curTween;
};

} // namespace Velmora::QEV::UI::Widget
