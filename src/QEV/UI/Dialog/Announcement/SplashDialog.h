#pragma once

#include "Common/UI/Widget/Loader/LoadSpinner.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/Standard/StandardButton.h"
#include "QEV/UI/Widget/Standard/StandardInfoWidget.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Dialog {

/// An announcement that code puts together: a picture, a title, blocks of information and buttons.
class SplashDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::Common::UI::Widget::LoadSpinner*, loadSpinner)
    TEMPLATE_PART(QQuickItem*, infoContainer)
    TEMPLATE_PART(QQuickItem*, buttonContainer)
    TEMPLATE_PART(QQmlComponent*, standardButton)
    TEMPLATE_PART(QQmlComponent*, standardInfoWidget)
    VIEW_STATE(QImage, image)
    VIEW_STATE(QColor, background, Util::ColorUtil::VelmoraBlue)
    VIEW_STATE(QString, title)

public:
    using QevAbstractDialog::QevAbstractDialog;

    /// Drops the blocks and buttons. A null picture and a blank title leave the ones that are there.
    void Init(const QImage& texture, const QString& titleText);
    void SetLoading(bool loading);

    Widget::StandardButton* AddButton(const QString& buttonText, std::function<void()> buttonAction);
    Widget::StandardInfoWidget* AddInfoWidget(const QString& header, const QString& body);
    void SetInfoWidgetsToSameColor(Util::VelmoraColor color);

private:
    QList<Widget::StandardInfoWidget*> m_infoWidgets;
};

} // namespace Velmora::QEV::UI::Dialog
