#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"

#include <QUrl>

class QMediaPlayer;

namespace Velmora {

/// Decodes a video and shows it on its template's `VideoOutput`. Times are in seconds.
class VideoPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QObject*, output)

public:
    enum class EventType {
        FirstFrameReady,
        FinishedPlaying,
        Error,
        Stalled,
        Unstalled,
        StartedBuffering,
        FinishedBuffering
    };
    enum class ErrorCode { None = 0, LoadFailed = 100, DecodeFailed = 200 };
    enum class Orientation { Landscape = 0, Portrait = 2 };

    using Component::Component;
    ~VideoPlayer() override;

    static QString ErrorName(ErrorCode code);

    /// Takes a local file, or an address that `Http` allows. Anything else is a `LoadFailed` error.
    void Open(const QUrl& location, bool autoPlay);
    /// Opens a file of the "media" folder beside the program.
    void OpenBundled(const QString& relativePath, bool autoPlay);
    void Play();
    void Pause();
    void SeekFast(double seconds);
    void Rewind() { SeekFast(0); }
    void SetLooping(bool looping) { m_looping = looping; }

    bool IsPlaying() const;
    double CurrentTime() const;
    /// 0 until it is known, which may be after the first frame.
    double Duration() const;

signals:
    void playerEvent(Velmora::VideoPlayer::EventType type, Velmora::VideoPlayer::ErrorCode code);
    void durationChanged();

protected:
    void OnDestroyed() override { End(); }

private:
    /// Stops and lets the decoder go; the output stays for the next `Open`.
    void Close();
    /// Closes, then lets the output go. The player shows nothing after it.
    void End();
    void CreateDecoder();
    void OnStatusChanged();
    void Report(EventType type, ErrorCode code = ErrorCode::None);

    QMediaPlayer* m_decoder = nullptr;
    bool m_looping = false;
    bool m_hasFrame = false;
    bool m_stalled = false;
    bool m_buffering = false;
};

} // namespace Velmora
