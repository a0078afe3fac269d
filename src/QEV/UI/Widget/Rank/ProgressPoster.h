#pragma once

#include "Common/Model/Rank/Rank.h"
#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// A connector between two shields of the poster.
class PosterLine : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QColor, achievedColor)
    TEMPLATE_SETTING(QColor, unachievedColor)
    VIEW_STATE(QColor, color, Qt::transparent)

public:
    using Component::Component;

    void Refresh(bool achieved) { SetAchieved(achieved); }
    void SetAchieved(bool achieved) { m_color = achieved ? m_achievedColor : m_unachievedColor; }
};

/// One rank on the poster: reached, or so many classes away.
class PosterShield : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, rankString)
    TEMPLATE_SETTING(double, unachievedShieldAlpha, 1)
    VIEW_STATE(QString, rankName)
    VIEW_STATE(QColor, shieldColor, Qt::gray)
    VIEW_STATE(double, shieldAlpha, 1)
    VIEW_STATE(bool, achieved)
    VIEW_STATE(bool, isNextRank)
    VIEW_STATE(QString, txtClassCountdown)

public:
    using Component::Component;

    const QString& RankString() const { return m_rankString; }
    void Init(const Common::Model::RankPtr& currentRank, int classCount);
    void UpdateShieldSprite();
    void UpdateNextRankText(int thisRankIndex, int currentRankIndex)
    {
        m_isNextRank = thisRankIndex == currentRankIndex + 1;
    }
    void UpdateClassCountdown(int classCount) { m_txtClassCountdown = QString::number(classCount); }
    void SetAchieved(bool achieved);

private:
    Common::Model::RankPtr m_rank;
};

/// All ranks in their order, with the classes that the current kid still needs for each.
class ProgressPoster : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Its children are the shields; a shield's own children include the lines that lead to it.
    TEMPLATE_PART(QQuickItem*, posterContainer)
    /// The ranks for which the template is to make shields.
    VIEW_STATE(QStringList, rankNames)
    /// At the last rank every shield is reached, and none counts classes.
    VIEW_STATE(bool, topRankReached)

public:
    struct RankReferences {
        PosterShield* shield = nullptr;
        QList<PosterLine*> lines;
    };

    using Component::Component;

    Task<> Init(Common::Model::RankPtr currentRank);

private:
    Task<bool> DoesContainerChangeBetweenFrames();
    QHash<QString, RankReferences> FindRankReferences() const;
    void UpdateShields(const RankReferences& references, int classCount) const;
    static void UpdateLines(const RankReferences& references, bool achieved);

    Common::Model::RankPtr m_currentRank;
};

} // namespace Velmora::QEV::UI::Widget
