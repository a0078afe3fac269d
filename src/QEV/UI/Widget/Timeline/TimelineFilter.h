#pragma once

#include "Platform/Scene/Component.h"
#include "QEV/UI/Widget/Timeline/TimelineConfig.h"

namespace Velmora::QEV::UI::Widget {

/// One chip of the filter bar, which starts as it was left.
class FilterButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtButtonLabel)
    VIEW_STATE(bool, isFilterEnabled)

public:
    using Component::Component;

    void Init(const FilterSetting& filterSetting);
    Q_INVOKABLE void ToggleFilter();

signals:
    void OnFilterToggle(const QString& filterName, bool status);

private:
    QString m_filterName;
};

/// The chips above the timeline. Their choices are stored, and do not narrow the list.
class TimelineFilter : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineConfig*, timelineConfig)
    TEMPLATE_PART(QQmlComponent*, filterButtonPrefab)
    TEMPLATE_PART(QQuickItem*, filterContainer)

public:
    using Component::Component;

    std::vector<Common::Util::TimelineEventType> GetActiveFilters() const { return {}; }

protected:
    void OnStarted() override;

private:
    void FilterToggled(const QString& filterName, bool status);
};

} // namespace Velmora::QEV::UI::Widget
