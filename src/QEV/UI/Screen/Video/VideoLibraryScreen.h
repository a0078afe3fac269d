/*
 * Declares a screen with two pages, categories and videos, of which one shows at a time. The
 * buttons are built once per Refresh and survive a visit to the videos, whereas the video cards
 * are rebuilt for each category opened.
 */
#pragma once

#include "Common/UI/Widget/Basic/LabeledControls.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/Model/ContentLibraryCategory.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Screen {

/// Shows the categories of the content library and, after a tap, the videos of one of them.
class VideoLibraryScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, categoryButtonContainer)
    TEMPLATE_PART(QQmlComponent*, categoryButtonPrefab)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, categoryFadeIn)
    TEMPLATE_PART(Velmora::ScrollView*, videoScroll)
    TEMPLATE_PART(QQuickItem*, videoCardContainer)
    TEMPLATE_PART(QQmlComponent*, videoCardPrefab)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, videoFadeIn)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_SETTING(QString, screenTitle, "Video Library")
    VIEW_STATE(QString, videoCategoryTitle)
    // Which page is on.
    VIEW_STATE(bool, categoryRoot)
    VIEW_STATE(bool, videoRoot)
    VIEW_STATE(bool, noContentText)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;

private:
    // SetLayout turns this into the loader and the three view flags. Loading clears all three
    // flags, and each other value sets exactly one.
    enum class Layout { Loading, Categories, Videos, NoContent };

    Task<> Refresh();
    Task<> InitCategoryButton(Common::UI::Widget::ImageTextButton* categoryButton,
                              Model::ContentLibraryCategory category);
    Task<> OpenCategory(Model::ContentLibraryCategory category);
    // Goes back to the buttons that are still in place, without another fetch.
    void OnVideoBack();
    void ShowCategories();
    // The one place that changes the page flags, so that two pages are never on together.
    void SetLayout(Layout layout);
};

} // namespace Velmora::QEV::UI::Screen
