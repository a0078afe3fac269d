/*
 * Shows a question with its choices and picture and reports the chosen answer to the receiver. The
 * receiver's IsNavigationAllowed is shared by all choices and lets one tap through at a time.
 */
#include "QEV/UI/Widget/Assessment/QuestionWidget.h"

#include "Common/Util/Cache/TextureCache.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::UI::Widget {

using namespace Common::Model;

void AnswerWidget::Init(const AssessmentAnswer& answer, IAnswerReceiver* screen)
{
    m_answer = answer;
    m_screen = screen;
    m_label = answer.Text;
    m_selected = false;
    m_selection = 0;
}

Task<> AnswerWidget::Button_Answer()
{
    // The flag starts as false, so the receiver must set it before a first tap counts.
    if (m_selected || !m_screen || !m_screen->IsNavigationAllowed)
        co_return;
    m_selected = true;
    // Cleared before the fade is awaited, so that a tap on another choice during the fade is
    // ignored. The answer is reported after the fade.
    m_screen->IsNavigationAllowed = false;
    co_await SetSelectedState();
    m_screen->Button_Answer(m_answer);
}

Task<> AnswerWidget::SetSelectedState()
{
    return Tweens::Number(this, 0, 1, m_selectedFadeDuration, [this](double share) { m_selection = share; }).Finished();
}

void QuestionWidget::Init(const Question& question, IAnswerReceiver* screen)
{
    m_screen = screen;
    SetupQuestion(question);
}

Task<> QuestionWidget::SetupQuestion(Question question)
{
    // If setup 1 is still fetching its picture when setup 2 starts, m_newestSetup is 2 and the
    // late picture of setup 1 is dropped.
    const int setup = ++m_newestSetup;
    m_pillar = int(question.Pillar);
    m_pillarLabel = PillarMethods::Label(question.Pillar);
    m_questionText = question.QuestionText;
    // Removes the previous question's picture at once. The template's own stays if there is no
    // image or no address for it.
    SetupTexture({});
    Common::Util::TransformExtensions::DestroyAllChildren(m_answerContainer);
    for (const AssessmentAnswer& answer : question.Answers)
        Instantiate<AnswerWidget>(m_answerPrefab, m_answerContainer)->Init(answer, m_screen);
    if (question.ImageUrls.isEmpty())
        co_return;

    Log::Info("Question URL: " + question.ImageUrls.first());
    const auto address = co_await Manager::NetworkManager::Instance()->GetFileUriFromPath(question.ImageUrls.first());
    if (!address) {
        Log::Info("temp is null");
        co_return;
    }
    // The query holds the file's access token.
    Log::Info(Format("Temp: {0}", address->toString(QUrl::RemoveQuery)));
    const QImage texture = co_await Common::Util::TextureCache::LoadFromCacheOrDownload(*address);
    if (setup == m_newestSetup)
        SetupTexture(texture);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_QuestionWidget.cpp"
