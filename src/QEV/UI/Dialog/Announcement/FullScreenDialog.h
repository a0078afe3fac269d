#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/Standard/StandardInfoWidget.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Dialog {

/// A full-screen page that code fills with texts, blocks of information and picture blocks.
class FullScreenDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, contentTransform)
    /// A `MarkupLabel`.
    TEMPLATE_PART(QQmlComponent*, textTemplate)
    TEMPLATE_PART(QQmlComponent*, infoWidgetTemplate)
    TEMPLATE_PART(QQmlComponent*, imageInfoWidgetTemplate)
    VIEW_STATE(QString, title)

public:
    using QevAbstractDialog::QevAbstractDialog;

    /// Sets the title and drops the content.
    void Init(const QString& header);
    QQuickItem* Content() const { return m_contentTransform; }

    QQuickItem* AddTextBox(const QString& text, bool addMarkupProcessor);
    void AddInfoWidget(const QString& header, const QString& body);
    Widget::StandardImageInfoWidget* AddImageInfoWidget(const QString& header, const QString& body,
                                                        const QImage& topImage, const QImage& bottomImage,
                                                        const QColor& topColor, const QColor& bottomColor);
};

} // namespace Velmora::QEV::UI::Dialog
