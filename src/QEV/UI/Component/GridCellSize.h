#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"

#include <QQuickItem>
#include <optional>

namespace Velmora::QEV::UI::Widget {

/// Base of the behaviours that give one size to all children of the `Grid` in which they are declared.
class GridCellSize : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(GridCellSize)
    QML_UNCREATABLE("A base class")

public:
    /// `Free` keeps the other side of `cellSize`; `Fixed` derives it by a ratio.
    enum RatioMode { Free, Fixed };
    Q_ENUM(RatioMode)
    enum Axis { X, Y };
    Q_ENUM(Axis)

private:
    TEMPLATE_SETTING(RatioMode, ratioMode, Free)
    TEMPLATE_SETTING(QSizeF, cellSize, 100, 100)

public:
    using Behaviour::Behaviour;

    QSizeF CellSize() const { return m_cellSize; }

protected:
    void OnCreated() override;
    /// Shares `space` among the grid's columns or rows; the other side is `ratio` times as long.
    void Share(Axis axis, double space, double ratio);

private:
    void SizeChildren();
};

/// Shares a width among the grid's columns, a moment after that width has changed.
class GridLayoutHelper : public GridCellSize {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, rectTransform)
    /// Height over width.
    TEMPLATE_SETTING(double, ratio, 1)

public:
    using GridCellSize::GridCellSize;

    Q_INVOKABLE Velmora::Task<> UpdateCellSize();

    /// Replaces the width of `rectTransform`.
    std::optional<double> ScreenX;

protected:
    void OnStarted() override;
};

/// Shares the grid's own width among its columns, or its height among its rows.
class AdjustGridLayoutCellSize : public GridCellSize {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::GridCellSize::Axis, expand, X)
    TEMPLATE_SETTING(double, cellRatio, 1)

public:
    using GridCellSize::GridCellSize;

protected:
    void OnStarted() override;
};

} // namespace Velmora::QEV::UI::Widget
