#pragma once

#include "Common/Model/Timeline/TimelineEvent.h"
#include "Platform/Scene/Properties.h"

#include <QColor>
#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// One filter chip.
class FilterSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Also the key of the chip's preference.
    TEMPLATE_SETTING(QString, filterName)
    TEMPLATE_SETTING(QString, buttonText)
    /// Names of the `TimelineEventType`s that the chip stands for.
    TEMPLATE_SETTING(QStringList, eventFilters)

public:
    using QObject::QObject;

    QString FilterName() const { return m_filterName; }
    QString ButtonText() const { return m_buttonText; }
};

/// The look and texts of one event. A sprite is a shield's `color` and the `icon` on it, which a rank's lacks.
struct LoadingCardSettingData {
    QVariantMap shieldSprite;
    QVariantList multiShieldSprites;
    QColor backgroundColor1 = Qt::transparent;
    QColor backgroundColor2 = Qt::transparent;
    QColor textColor = Qt::transparent;
    QString topText;
    QString bottomText;
    QString footerText;
};

/// The timeline's settings, and the look and texts that they give each event.
///
/// A look is a map of `sprite`, `backgroundColor1`, `backgroundColor2` and `textColor`.
class TimelineConfig : public QObject {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::FilterSetting, filterSettings)
    TEMPLATE_PART(QQmlComponent*, timelineItemPrefab)
    TEMPLATE_SETTING(QStringList, encouragementTexts)
    /// Looks by rank name; "default" serves the other ranks. The shield takes the rank's own colour.
    TEMPLATE_SETTING(QVariantMap, ranksSettings)
    /// Looks by the name of the `TimelineCardType`.
    TEMPLATE_SETTING(QVariantMap, awardSettings)
    TEMPLATE_SETTING(QString, kidNameToken, "{kidName}")

public:
    using QObject::QObject;

    const QList<FilterSetting*>& FilterSettings() const { return m_filterSettings; }
    QQmlComponent* TimelineItemPrefab() const { return m_timelineItemPrefab; }
    /// Sorts a milestone event's milestones in place, in the order of `Milestone`, and gives an advancement read
    /// without the rank list the list's ranks once it is there.
    LoadingCardSettingData GetDataForEvent(Common::Model::TimelineEvent& event) const;

private:
    LoadingCardSettingData AwardLook(Common::Util::TimelineCardType type) const;
    LoadingCardSettingData ForAdvancement(Common::Model::AdvancementEvent& advancement) const;
    LoadingCardSettingData ForAward(Common::Util::TimelineCardType type, const QString& name,
                                    const QString& footer) const;
    LoadingCardSettingData ForMilestones(std::vector<Common::Model::Milestone>& milestones) const;
    QString Encouragement(Timestamp seed) const;
};

} // namespace Velmora::QEV::UI::Widget
