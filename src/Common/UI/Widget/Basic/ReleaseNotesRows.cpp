/*
 * Sets both texts of a release notes row before rebuilding its layout, so that the layout takes
 * them into account.
 */
#include "Common/UI/Widget/Basic/ReleaseNotesRows.h"

#include "Platform/Scene/Layout/Items.h"

namespace Velmora::Common::UI::Widget {

void ReleaseNotesEntry::Init(const std::pair<QString, QString>& entry)
{
    m_versionText = entry.first;
    m_messageText = entry.second;
    RebuildLayout(this);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_ReleaseNotesRows.cpp"
