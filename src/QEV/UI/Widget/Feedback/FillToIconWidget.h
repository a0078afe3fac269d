#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::QEV::UI::Widget {

/// A row of two-state buttons that is filled up to the one tapped, such as rating stars.
class FillToIconWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, buttonContainer)

public:
    using Component::Component;

    /// An index of -1 fills nothing.
    void Init(std::function<void(int)> onAnySelectedCallback, int autoFilledToIndex);
    void SetFilledTo(int fillToIndex);
    void OnPressed(int selectedIndex);
    int FilledCount() const { return m_filledCount; }

private:
    std::function<void(int)> m_onSelected;
    int m_filledCount = 0;
};

} // namespace Velmora::QEV::UI::Widget
