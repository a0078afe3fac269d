#include "Platform/Media/VideoPlayer.h"

#include "Platform/Net/Http.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Velmora {

VideoPlayer::~VideoPlayer()
{
    End();
}

QString VideoPlayer::ErrorName(ErrorCode code)
{
    if (code == ErrorCode::LoadFailed)
        return "LoadFailed";
    return code == ErrorCode::DecodeFailed ? "DecodeFailed" : QString::number(int(code));
}

void VideoPlayer::Open(const QUrl& location, bool autoPlay)
{
    Close();
    if (!location.isLocalFile() && !Http::IsAllowed(location))
        return Report(EventType::Error, ErrorCode::LoadFailed);
    CreateDecoder();
    m_decoder->setSource(location);
    if (autoPlay)
        Play();
}

void VideoPlayer::OpenBundled(const QString& relativePath, bool autoPlay)
{
    const QString path = QCoreApplication::applicationDirPath() + "/media/" + relativePath;
    Open(relativePath.split('/').contains("..") ? QUrl() : QUrl::fromLocalFile(path), autoPlay);
}

void VideoPlayer::Play()
{
    if (m_decoder)
        m_decoder->play();
}

void VideoPlayer::Pause()
{
    if (IsPlaying())
        m_decoder->pause();
}

void VideoPlayer::SeekFast(double seconds)
{
    if (m_decoder)
        m_decoder->setPosition(qRound64(seconds * 1000));
}

bool VideoPlayer::IsPlaying() const
{
    return m_decoder && m_decoder->playbackState() == QMediaPlayer::PlayingState;
}

double VideoPlayer::CurrentTime() const
{
    if (!m_decoder)
        return 0;
    return m_decoder->mediaStatus() == QMediaPlayer::EndOfMedia ? Duration() : double(m_decoder->position()) / 1000;
}

double VideoPlayer::Duration() const
{
    return m_decoder ? std::max(0.0, double(m_decoder->duration()) / 1000) : 0;
}

void VideoPlayer::Close()
{
    if (!m_decoder)
        return;
    m_decoder->disconnect(this);
    // Deleting the decoder brings its pipeline to a full stop before it lets go of it, without waiting for a start to
    // finish. `stop()`, and clearing the source, which stops first, wait for a pipeline that is still starting to show
    // its first picture, which it hands to this very thread: the app would hang for a second.
    delete std::exchange(m_decoder, nullptr);
    m_hasFrame = m_stalled = m_buffering = false;
}

void VideoPlayer::End()
{
    Close();
    // The output goes after its decoder, as a decoder that outlives its output writes into freed memory, but while it
    // is still in its window: taken out of one, it would swap in and start a fresh renderer, which nothing stops any
    // more and which would be disposed of while still running.
    delete std::exchange(m_output, nullptr);
}

void VideoPlayer::CreateDecoder()
{
    m_decoder = new QMediaPlayer(this);
    m_decoder->setVideoOutput(m_output);
    m_decoder->setLoops(m_looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    if (!QMediaDevices::audioOutputs().isEmpty())
        m_decoder->setAudioOutput(new QAudioOutput(m_decoder));

    connect(m_decoder, &QMediaPlayer::durationChanged, this, &VideoPlayer::durationChanged);
    connect(m_decoder, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::OnStatusChanged);
    connect(m_decoder, &QMediaPlayer::errorOccurred, this,
            [this] { Report(EventType::Error, m_hasFrame ? ErrorCode::DecodeFailed : ErrorCode::LoadFailed); });
    connect(m_decoder->videoSink(), &QVideoSink::videoFrameChanged, m_decoder, [this](const QVideoFrame& frame) {
        if (frame.isValid() && !std::exchange(m_hasFrame, true))
            Report(EventType::FirstFrameReady);
    });
}

void VideoPlayer::OnStatusChanged()
{
    const auto status = m_decoder->mediaStatus();
    if (const bool stalled = status == QMediaPlayer::StalledMedia; std::exchange(m_stalled, stalled) != stalled)
        Report(stalled ? EventType::Stalled : EventType::Unstalled);
    if (const bool filling = status == QMediaPlayer::BufferingMedia; std::exchange(m_buffering, filling) != filling)
        Report(filling ? EventType::StartedBuffering : EventType::FinishedBuffering);
    if (status == QMediaPlayer::EndOfMedia)
        Report(EventType::FinishedPlaying);
}

void VideoPlayer::Report(EventType type, ErrorCode code)
{
    // Queued, as a listener may destroy the player, and with it the decoder that is still on the stack.
    QMetaObject::invokeMethod(this, [this, type, code] { emit playerEvent(type, code); }, Qt::QueuedConnection);
}

} // namespace Velmora

#include "moc_VideoPlayer.cpp"
