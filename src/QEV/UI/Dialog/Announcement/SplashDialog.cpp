/*
 * Puts an announcement together in steps. `Init` clears what an earlier use left behind, then
 * buttons and blocks are created from templates in their own containers. The blocks are also
 * remembered in a list, through which they can be recoloured together.
 */
#include "QEV/UI/Dialog/Announcement/SplashDialog.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Dialog {

using Common::Util::TransformExtensions::DestroyAllChildren;
using Util::VelmoraColor;

namespace {

constexpr int HeaderSize = 24;
constexpr int BodySize = 16;

} // namespace

void SplashDialog::Init(const QImage& texture, const QString& titleText)
{
    SetLoading(true);
    if (!texture.isNull())
        m_image = texture;
    if (!titleText.trimmed().isEmpty())
        m_title = titleText;
    // Unlike the picture and the title, the background goes back to blue each time.
    m_background = Util::ColorUtil::SetColor(VelmoraColor::VelmoraBlue);
    DestroyAllChildren(m_infoContainer);
    DestroyAllChildren(m_buttonContainer);
    // The list holds plain pointers to the blocks destroyed above. If it kept them,
    // `SetInfoWidgetsToSameColor` would later use deleted objects.
    m_infoWidgets.clear();
    SetLoading(false);
}

void SplashDialog::SetLoading(bool loading)
{
    // The spinner is optional, and a template without one simply shows no loading.
    if (m_loadSpinner)
        m_loadSpinner->SetLoading(loading);
}

Widget::StandardButton* SplashDialog::AddButton(const QString& buttonText, std::function<void()> buttonAction)
{
    auto* button = Instantiate<Widget::StandardButton>(m_standardButton, m_buttonContainer);
    button->Init(buttonText, std::move(buttonAction));
    return button;
}

Widget::StandardInfoWidget* SplashDialog::AddInfoWidget(const QString& header, const QString& body)
{
    auto* widget = Instantiate<Widget::StandardInfoWidget>(m_standardInfoWidget, m_infoContainer);
    widget->Init(header, body, VelmoraColor::Black);
    widget->SetSizes(HeaderSize, BodySize);
    m_infoWidgets.append(widget);
    return widget;
}

// Reaches only the blocks added so far; one added afterwards starts out black.
void SplashDialog::SetInfoWidgetsToSameColor(VelmoraColor color)
{
    for (auto* widget : std::as_const(m_infoWidgets))
        widget->SetSameColor(color);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_SplashDialog.cpp"
