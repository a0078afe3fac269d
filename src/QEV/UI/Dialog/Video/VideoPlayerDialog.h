#pragma once

#include "Common/Model/VideoContent.h"
#include "Common/UI/Widget/Loader/LoadSpinner.h"
#include "Platform/Media/VideoPlayer.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"

#include <QImage>

namespace Velmora::QEV::UI::Dialog {

/// Plays one coaching video over the whole screen, and marks it watched when it has run to its end.
class VideoPlayerDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::VideoPlayer*, mediaPlayer)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoadSpinner*, loader)
    /// Plays from a downloaded copy, so that later plays need no network.
    TEMPLATE_SETTING(bool, allowDownload, true)
    VIEW_STATE(QString, txtTitle)
    VIEW_STATE(QString, txtError)
    VIEW_STATE(QImage, imgThumbnail)
    VIEW_STATE(bool, ctnMutedWarning)
    VIEW_STATE(bool, scrubberReady)
    VIEW_STATE(bool, playing)
    /// The content lies sideways across a portrait screen.
    VIEW_STATE(bool, rotated)
    VIEW_STATE(double, aspectRatio, 1)
    VIEW_STATE(double, controlsAlpha)
    VIEW_STATE(double, scrubberValue)
    VIEW_STATE(double, scrubberMaximum)

public:
    using Orientation = VideoPlayer::Orientation;
    using Video = std::shared_ptr<Common::Model::VideoContent>;

    using QevAbstractDialog::QevAbstractDialog;

    /// Ends once playback has been started, or has failed to.
    Task<> Init(Orientation orientation, Video videoContent, QImage thumbnailImageTexture);

    Q_INVOKABLE void OnPlay();
    Q_INVOKABLE void OnPause();
    Q_INVOKABLE void OnRewind();
    Q_INVOKABLE void OnFastForward();
    Q_INVOKABLE void OnSliderChanged(double sliderVal);
    Q_INVOKABLE void ShowControls();
    Q_INVOKABLE void OnPointerDown() { ShowControls(); }
    Q_INVOKABLE void OnSilencedWarningDismissed();
    Q_INVOKABLE static QString ClockText(double seconds);
    /// What went wrong, in the words of the message under "We couldn't play this video".
    static QString ErrorText(VideoPlayer::ErrorCode code);

protected:
    void FixedUpdate() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void SetOrientation(Orientation orientation);
    Task<> FixOrientation(Orientation orientation);
    Task<bool> WaitUntilShown();
    /// Where the video can be played from; empty when nowhere.
    Task<QUrl> LoadVideo();
    void SetupScrubber();
    void UpdateControlsFade();
    void OnPlayerEvent(VideoPlayer::EventType eventType, VideoPlayer::ErrorCode errorCode);
    /// Under "We couldn't play this video", in place of the picture and the loader.
    void ShowError(const QString& text);
    void ToggleSilentWarning(bool isPhoneSilenced) { m_ctnMutedWarning = isPhoneSilenced; }
    void LogEvent(const QString& eventName);

    Video m_videoContent;
    /// The last lookup found the video's description without a file to play.
    bool m_videoMissing = false;
    double m_interactionTimer = -1;
    double m_fadeTarget = 0;
};

} // namespace Velmora::QEV::UI::Dialog
