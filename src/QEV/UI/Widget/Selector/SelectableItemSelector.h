#pragma once

#include "QEV/UI/Widget/Scrolling/Swipe.h"
#include "QEV/UI/Widget/Selector/SelectableItems.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// A row of items of which one is selected, by a tap or by a swipe across the row.
class SelectableItemSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the items, both the created ones and those of the template.
    TEMPLATE_PART(QQuickItem*, container)
    TEMPLATE_SETTING(QQmlComponent*, itemPrefab)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::Swipe*, swipe)
    VIEW_STATE(int, curIndex)

public:
    using SelectedAction = std::function<void(int)>;

    using Component::Component;

    /// An action, when one is given, hears of selections in place of `pipSelected`.
    void CreateItems(int numOfItems, const QStringList& labels, int selectedIndex, bool clearPrevious,
                     SelectedAction injectableSelectedAction = {});
    /// The same for the items that are there already.
    void InitItems(const QStringList& labels, int selectedIndex, SelectedAction injectableSelectedAction = {});
    QList<AbstractSelectableItem*> Items() const;

    /// For an owner that follows another control.
    Q_INVOKABLE void SelectItemWithoutNotify(int index);
    /// True selects the next item.
    void OnSwipe(bool direction) { ItemSelected(curIndex() + (direction ? 1 : -1)); }

signals:
    void pipSelected(int index);

private:
    void SetUp(qsizetype firstItem, const QStringList& labels, int selectedIndex, SelectedAction action);
    void ItemSelected(int index);

    SelectedAction m_injectedItemSelectionCallback;
};

} // namespace Velmora::QEV::UI::Widget
