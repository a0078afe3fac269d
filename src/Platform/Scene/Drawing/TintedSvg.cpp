/*
 * Loads the SVG as text, puts the colour into it and renders the result at the item's size.
 * Property changes only request a polish, so setting source and colour together reads the file
 * once; a repaint reuses the prepared text.
 */
#include "Platform/Scene/Drawing/TintedSvg.h"

#include "Platform/Scene/Drawing/BundledFile.h"

#include <QFile>
#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>

namespace Velmora {

TintedSvg::TintedSvg(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &TintedSvg::lookChanged, this, &QQuickItem::polish);
}

void TintedSvg::updatePolish()
{
    m_document.clear();
    if (!m_source.isEmpty()) {
        QFile file(BundledFilePath(this, m_source));
        // `name()` gives "#rrggbb" without alpha, which is why `paint` applies the alpha as
        // opacity.
        if (file.open(QIODevice::ReadOnly))
            m_document = file.readAll().replace("currentColor", m_color.name().toLatin1());
        else
            qmlWarning(this) << "Cannot open " << m_source.toString();
    }
    update();
}

void TintedSvg::paint(QPainter* painter)
{
    if (m_document.isEmpty())
        return;
    QSvgRenderer renderer(m_document);
    QRectF target({}, renderer.viewBoxF().size().scaled(size(), Qt::KeepAspectRatio));
    // Centres the fitted drawing in the space left over.
    target.moveCenter(boundingRect().center());
    painter->setOpacity(painter->opacity() * m_color.alphaF());
    renderer.render(painter, target);
}

} // namespace Velmora

#include "moc_TintedSvg.cpp"
