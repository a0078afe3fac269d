#pragma once

#include "Common/Util/ImageSelect.h"
#include "QEV/UI/Widget/Standard/StandardButton.h"
#include "QEV/UI/Widget/Standard/StandardInfoWidget.h"

namespace Velmora::QEV::UI::Widget {

/// An information block with a button that picks photos from the gallery and then shows the first.
class AddPhotoWidget : public StandardInfoWidget {
    Q_OBJECT
    QML_ELEMENT
    /// While it is null the button shows its icon.
    VIEW_STATE(QImage, thumbnail)

public:
    using StandardInfoWidget::StandardInfoWidget;

    /// `button` becomes interactable once a pick has been delivered.
    void Init(std::function<void(bool)> loadingAction, StandardButton* button);
    Q_INVOKABLE void SelectImage() { m_imageSelect.SelectImage(); }
    Q_INVOKABLE void SelectImages() { m_imageSelect.SelectImages(); }

    const QList<QImage>& SelectedTextures() const { return m_selectedTextures; }

private:
    void OnImageSelectComplete(const QList<QImage>& textures);

    QList<QImage> m_selectedTextures;
    std::function<void(bool)> m_loading;
    Common::Util::ImageSelect m_imageSelect{this};
    QPointer<StandardButton> m_completionButton;
};

} // namespace Velmora::QEV::UI::Widget
