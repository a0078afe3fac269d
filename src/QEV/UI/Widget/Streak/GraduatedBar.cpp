/*
 * Animates progress on a bar of equal segments that empties and starts again when full.
 * AddProgress splits the progress into fill steps on one sequence, and each step moves the bar
 * through SetFill, which also sets the label and colour, and then adds its segments to the total.
 * The total therefore lags behind the bar during a step, and the label relies on that. Particles
 * accompany a running sequence and hide while a dialog shows.
 */
#include "QEV/UI/Widget/Streak/GraduatedBar.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Scene/Templates.h"

#include <cmath>

namespace Velmora::QEV::UI::Widget {
namespace {

using Common::Manager::DialogManager;

QColor Blend(const QColor& from, const QColor& to, double share)
{
    const auto channel
        = [&](int (QColor::*read)() const) { return int(std::lerp((from.*read)(), (to.*read)(), share)); };
    return {channel(&QColor::red), channel(&QColor::green), channel(&QColor::blue), channel(&QColor::alpha)};
}

} // namespace

void GraduatedBar::OnCreated()
{
    if (auto* dialogs = DialogManager::Instance()) {
        connect(dialogs, &DialogManager::dialogShowing, this, [this] { m_pfxShown = false; });
        connect(dialogs, &DialogManager::dialogsClosed, this, &GraduatedBar::PlayParticles);
    }
}

void GraduatedBar::Init(double startProgress, std::function<void()> sequenceComplete)
{
    m_curSequence.Kill();
    m_onSequenceComplete = std::move(sequenceComplete);
    // Set before SetFill, which works the label out from it. A start of 9 on 7 segments fills 2
    // and reads 9.
    m_totalProgress = startProgress;
    // UpdateFillColor leaves the colour alone below one whole segment, so an old one would stay.
    m_fillColor = Qt::transparent;
    SetFill(std::fmod(startProgress, m_numberOfSegments));
    CreateTickMarks();
}

void GraduatedBar::CreateTickMarks()
{
    if (!m_tickMarkContainer || !m_tickMarkPrefab)
        return;
    Common::Util::TransformExtensions::DestroyAllChildren(m_tickMarkContainer);
    // Starts at 1 because marks stand only between segments: 4 segments get marks at 0.25, 0.5 and
    // 0.75.
    for (int i = 1; i < m_numberOfSegments; ++i)
        Instantiate(m_tickMarkPrefab, m_tickMarkContainer, {{"position", double(i) / m_numberOfSegments}});
}

void GraduatedBar::AddProgress(double progress)
{
    // Progress that arrives during a running sequence is dropped, not queued.
    if (m_curSequence.IsActive())
        return;

    const double full = m_numberOfSegments;
    double start = filledSegments();
    double target = start + std::fmod(progress, full);
    // `start` is where counting begins and `shown` where the bar is drawn from. On 7 segments with
    // 2 filled, adding 10 gives a lap drawn from 2 to 7 but counted as 7, then a step drawn from 0
    // to 5 and counted as 3.
    double shown = start;
    m_curSequence = Tweens::Sequence(this);
    // The remainder crosses the end: 5 filled plus 4 fills up to 7, and 2 are left for after the
    // reset.
    if (target >= full) {
        shown = start = AppendFillStep(shown, start, full, false);
        target -= full;
    }
    for (int lap = 0; lap < int(progress / full); ++lap)
        shown = AppendFillStep(shown, 0, full, true);
    AppendFillStep(shown, start, target, target == 0);

    if (qFuzzyCompare(progress, 1))
        m_curSequence.Insert(0, FadeLabel(m_tweenTimePerSegment));
    // Otherwise the end of an earlier linger would hide the particles of this sequence.
    m_linger.Kill();
    m_curSequence.OnComplete([this] {
        m_linger = Tweens::Sequence(this).AppendInterval(m_pfxLingerTime).OnComplete([this] { m_pfxShown = false; });
        if (m_onSequenceComplete)
            m_onSequenceComplete();
    });
}

double GraduatedBar::AppendFillStep(double shown, double start, double target, bool isFullBarPass)
{
    const double segments = target - start;
    const double share = segments / m_numberOfSegments;
    // A partial step takes its share of the full bar time, while a whole pass has its own
    // multiplier.
    const double seconds = (isFullBarPass ? m_tweenTimeFullBarMultiplier : share) * TweenTimeFullBar();
    m_curSequence
        .AppendCallback([this, share] {
            // A step that adds nothing would otherwise divide by zero.
            m_pfxRate = share > 0 ? m_particlesPerSegment / share : 0;
            PlayParticles();
        })
        .Append(Tweens::Number(this, shown, target, seconds, [this](double value) { SetFill(value); }))
        .AppendCallback([this, segments] {
            m_pfxRate = 0;
            // Has to come before the reset: with the total raised from 5 to 7, the emptied bar
            // reads 7 and not 0.
            m_totalProgress += segments;
        });
    if (target < m_numberOfSegments)
        return target;
    AppendReset();
    return 0;
}

void GraduatedBar::AppendReset()
{
    const auto empty = [this] {
        if (m_lerpColor && !m_colors.isEmpty())
            m_fillColor = m_colors.first().value<QColor>();
        SetFill(0);
    };
    m_curSequence.Append(FadeLabel(m_resetBarFadeTime))
        .Join(Util::TweenUtils::FadeImageAlphaParabolic(m_fillBar, 1, 0, m_resetBarFadeTime, empty));
}

Tween GraduatedBar::FadeLabel(double time)
{
    return Util::TweenUtils::FadeTextAlphaParabolic(m_label, 1, 0, time);
}

void GraduatedBar::SetFill(double segments)
{
    m_filledSegments = segments;
    // Full laps so far plus the current fill: a total of 12 on 7 segments with 6 shown gives 12 -
    // 5 + 6 = 13.
    m_labelText = QString::number(int(m_totalProgress - std::fmod(m_totalProgress, m_numberOfSegments) + segments));
    UpdateFillColor();
}

void GraduatedBar::UpdateFillColor()
{
    const int whole = int(filledSegments());
    if (!m_lerpColor || m_colors.isEmpty() || whole < 1)
        return;
    // Indexes past the end use the last colour, so the list may be shorter than the bar.
    const auto at = [this](qsizetype index) { return m_colors[std::min(index, m_colors.size() - 1)].value<QColor>(); };
    // At 2.25 segments it is a quarter of the way from colour 1 to colour 2.
    m_fillColor = whole >= m_numberOfSegments ? at(whole) : Blend(at(whole - 1), at(whole), filledSegments() - whole);
}

void GraduatedBar::PlayParticles()
{
    const auto* dialogs = DialogManager::Instance();
    // Also called when dialogs close, so it must check that a sequence is still running.
    if (m_usePfx && m_curSequence.IsActive() && !(dialogs && dialogs->AnyShowing()))
        m_pfxShown = true;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_GraduatedBar.cpp"
