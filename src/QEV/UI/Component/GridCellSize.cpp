/*
 * Works out one cell size for a grid and gives it to all of the grid's children. Both helpers end
 * in `Share`, which stores the result in `cellSize` and applies it. When children come or go
 * later, `SizeChildren` runs again with the stored size, without a new calculation.
 */
#include "QEV/UI/Component/GridCellSize.h"

#include "Platform/Async/Waits.h"

namespace Velmora::QEV::UI::Widget {

void GridCellSize::OnCreated()
{
    if (Item())
        connect(Item(), &QQuickItem::childrenChanged, this, &GridCellSize::SizeChildren);
}

void GridCellSize::Share(Axis axis, double space, double ratio)
{
    const auto read = [this, axis](const char* across, const char* down) {
        return Item()->property(axis == X ? across : down).toDouble();
    };
    const double count = read("columns", "rows");
    // Without a positive count there is nothing to divide by, so the previous size stays.
    if (count < 1)
        return;
    const double ownSpacing = read("columnSpacing", "rowSpacing");
    // A negative value means that the axis has no spacing of its own, and the grid's common one
    // applies.
    const double spacing = ownSpacing < 0 ? Item()->property("spacing").toDouble() : ownSpacing;
    const double padding = read("leftPadding", "topPadding") + read("rightPadding", "bottomPadding");
    // There is one gap fewer than there are cells. With a space of 320, padding of 20, spacing of
    // 10 and 3 columns, a cell gets (320 - 20 - 20) / 3, about 93.3. Too little space gives 0, not
    // a negative side.
    const double side = std::max(0.0, (space - padding - spacing * (count - 1)) / count);
    const double otherSide = m_ratioMode == Fixed ? side * ratio : axis == X ? m_cellSize.height() : m_cellSize.width();
    setProperty("cellSize", axis == X ? QSizeF(side, otherSide) : QSizeF(otherSide, side));
    SizeChildren();
}

void GridCellSize::SizeChildren()
{
    for (QQuickItem* child : Item()->childItems())
        child->setSize(m_cellSize);
}

void GridLayoutHelper::OnStarted()
{
    if (m_rectTransform)
        connect(m_rectTransform, &QQuickItem::widthChanged, this, [this] { UpdateCellSize(); });
    UpdateCellSize();
}

Task<> GridLayoutHelper::UpdateCellSize()
{
    constexpr double SettleSeconds = 0.005;
    if (!Item() || !m_rectTransform)
        co_return;
    co_await WaitRealSeconds(SettleSeconds);
    // The width is read after the wait, so it includes changes made in the meantime.
    Share(X, ScreenX.value_or(m_rectTransform->width()), m_ratio);
}

void AdjustGridLayoutCellSize::OnStarted()
{
    if (!Item())
        return;
    const auto adjust = [this] { Share(m_expand, m_expand == X ? Item()->width() : Item()->height(), m_cellRatio); };
    connect(Item(), m_expand == X ? &QQuickItem::widthChanged : &QQuickItem::heightChanged, this, adjust);
    adjust();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_GridCellSize.cpp"
