/*
 * Enabling the panel starts two coroutines: one changes the caption at intervals, the other waits
 * for published messages. They share the message lists, so a rotation that is still running uses
 * the new messages from its next turn.
 */
#include "Common/UI/Widget/Loader/CaptionLoader.h"

#include "Common/Manager/FlamelinkManager.h"
#include "Common/Util/AwaitUtils.h"
#include "Common/Util/RandomUtil.h"

namespace Velmora::Common::UI::Widget {

using Manager::FlamelinkManager;

void LoaderWidget::SetText(const QString& text)
{
    // Makes the running rotation out of date, so that it does not overwrite this text.
    ++m_rotation;
    m_textField = text;
}

void LoaderWidget::SetTextAutomatic()
{
    RotateCaptions();
}

void LoaderWidget::OnEnabled()
{
    RotateCaptions();
    TakePublishedMessages();
}

Task<> LoaderWidget::RotateCaptions()
{
    // If rotation 1 is waiting when rotation 2 starts, it wakes, finds the counter at 2 and ends.
    for (const int rotation = ++m_rotation; rotation == m_rotation && IsActive();) {
        if (m_autoMessages.isEmpty() && m_fallbackLoadingMessages.size() < 2) {
            // An empty list gives an empty string here, which leaves the caption as it was.
            if (const QString only = m_fallbackLoadingMessages.value(0); !only.isEmpty())
                m_textField = only;
            co_return;
        }
        m_textField = NextCaption();
        co_await WaitRealSeconds(m_autoTextChangeSpeed);
    }
}

QString LoaderWidget::NextCaption() const
{
    const bool published = !m_autoMessages.isEmpty();
    const QStringList& captions = published ? m_autoMessages : m_fallbackLoadingMessages;
    const QString pick = published ? Util::RandomUtil::RandomValue(captions, m_messageWeights)
                                   : Util::RandomUtil::RandomValue(captions);
    // A repeat of the shown caption moves on to the next one and wraps around: in a list of three,
    // index 2 goes to 0.
    return pick == textField() ? captions[(captions.indexOf(pick) + 1) % captions.size()] : pick;
}

Task<> LoaderWidget::TakePublishedMessages()
{
    const bool arrived = co_await Util::AwaitUtils::WaitUntilOrTimeout(
        [] { return !FlamelinkManager::LoadingMessageItems().empty(); });
    if (!arrived || FlamelinkManager::LoadingMessageItems().size() < 2)
        co_return;
    // Nothing is awaited while the lists are refilled, and message and weight must keep the same
    // index.
    m_autoMessages.clear();
    m_messageWeights.clear();
    for (const Model::LoadingMessage& item : FlamelinkManager::LoadingMessageItems()) {
        m_autoMessages.append(item.Message);
        m_messageWeights.push_back(float(item.Weight));
    }
}

} // namespace Velmora::Common::UI::Widget

#include "moc_CaptionLoader.cpp"
