/*
 * Collects the layers from the children of `images` and plays an animation by switching the
 * animator's state to the stored name.
 */
#include "QEV/UI/Component/LayeredImage.h"

#include "Platform/Scene/Layout/Items.h"

namespace Velmora::QEV::UI::Widget {

QList<ImageLayer*> LayeredImage::Images() const
{
    return ChildItemsOf<ImageLayer>(m_images);
}

void LayeredImage::OnCreated()
{
    if (!m_animator || !m_playAnimOnAwake)
        return;
    PlayAnimation();
    // The name is used up here, so a later `PlayAnimation` does nothing until a name is set again.
    m_reRunAnimationString.clear();
}

void LayeredImage::PlayAnimation()
{
    if (!m_animator || m_reRunAnimationString.trimmed().isEmpty())
        return;
    // Leaving the state first makes its transition play again.
    m_animator->setState({});
    m_animator->setState(m_reRunAnimationString);
}

// Only stores the values. `playOnAwake` is read in `OnCreated`, so it must be set before then;
// afterwards, call `PlayAnimation`.
void LayeredImage::SetAnimationClip(const QString& animationName, bool playOnAwake)
{
    m_reRunAnimationString = animationName;
    m_playAnimOnAwake = playOnAwake;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_LayeredImage.cpp"
