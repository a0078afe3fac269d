#pragma once

#include <QColor>
#include <QString>

#include <functional>

namespace Velmora::QEV::Model {

/// A tier on a points bar.
struct Breakpoint {
    int Threshold = 1;
    QString Icon;
    std::function<void()> OnBreak;
    QString Tier;
    QColor TierColor = Qt::transparent;
    bool Broken = false;
};

} // namespace Velmora::QEV::Model
