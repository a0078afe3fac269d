/*
 * Declares a popup for a single trophy, whose Init sets the view state and makes the medal that
 * TweenTrophyIn then scales up.
 */
#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/Trophy/TrophyWidget.h"

#include <QPointer>
#include <QQmlComponent>

namespace Velmora::QEV::UI::Dialog {

/// Shows one trophy large, on its own colour.
class TrophyDetailDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, trophyContainer)
    TEMPLATE_SETTING(QQmlComponent*, trophyWidgetPrefab)
    TEMPLATE_SETTING(double, trophyScaleDuration)
    /// For a trophy whose own colour cannot be read.
    TEMPLATE_SETTING(QColor, defaultBackground)
    VIEW_STATE(QColor, detailBackground, BackgroundColorHex::Bronze)
    VIEW_STATE(QColor, controlColor, Qt::white)
    VIEW_STATE(QString, title)
    VIEW_STATE(QString, subTitle)
    VIEW_STATE(bool, trophyCaseButtonShown)

public:
    using QevAbstractDialog::QevAbstractDialog;

    void Init(const Model::Trophy& trophy, bool justEarned);
    void SetButtonColors(const QColor& color) { m_controlColor = color; }
    // Does nothing while there is no medal, as after an Init that found no prefab or no
    // appearance.
    Q_INVOKABLE void TweenTrophyIn();
    Q_INVOKABLE void OpenTrophyCase();

private:
    // Silver and Gold are the backgrounds that Init pairs with black controls; Bronze is the
    // background shown until Init sets another.
    struct BackgroundColorHex {
        static constexpr auto Bronze = "#4b3600";
        static constexpr auto Silver = "#9e9e9e";
        static constexpr auto Gold = "#dcac00";
    };

    // Becomes null by itself when the widget is destroyed, so it can be tested before use.
    QPointer<Widget::TrophyWidget> m_trophyWidget;
};

} // namespace Velmora::QEV::UI::Dialog
