/*
 * Takes delivered photos from the image picker, keeps them all and shows the first, with the
 * loading action called around that work.
 */
#include "QEV/UI/Widget/Standard/AddPhotoWidget.h"

namespace Velmora::QEV::UI::Widget {

void AddPhotoWidget::Init(std::function<void(bool)> loadingAction, StandardButton* button)
{
    m_thumbnail = QImage();
    m_loading = std::move(loadingAction);
    m_completionButton = button;
    m_imageSelect.Init([this](const QList<QImage>& textures) { OnImageSelectComplete(textures); });
}

void AddPhotoWidget::OnImageSelectComplete(const QList<QImage>& textures)
{
    if (m_loading)
        m_loading(true);
    // `value(0)` gives a null image for an empty list, where an index would be out of range.
    m_thumbnail = textures.value(0);
    m_selectedTextures = textures;
    if (m_completionButton)
        m_completionButton->SetState(Util::ObjectState::Interactable);
    if (m_loading)
        m_loading(false);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_AddPhotoWidget.cpp"
