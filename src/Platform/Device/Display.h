#pragma once

#include <QMarginsF>
#include <QObject>
#include <QRectF>

namespace Velmora::Device {

enum class Orientation { Portrait, LandscapeLeft };

/// The screen as the app sees it: its size, safe area and orientation. The window reports the size and follows the
/// orientation.
class Display : public QObject {
    Q_OBJECT

public:
    /// Takes the insets from VELMORA_SAFE_AREA ("left,top,right,bottom"); they are zero without it.
    Display();
    static Display& Instance();

    QSizeF Size() const { return m_size; }
    void SetSize(QSizeF size);

    /// The bands that a notch, the status bar or the home indicator cover.
    QMarginsF SafeAreaInsets() const { return m_insets; }
    void SetSafeAreaInsets(QMarginsF insets);
    /// In the window's coordinates, y pointing down.
    QRectF SafeArea() const { return QRectF({}, m_size).marginsRemoved(m_insets); }

    Orientation GetOrientation() const { return m_orientation; }
    void SetOrientation(Orientation orientation);

    /// Whether the screen is asked not to sleep. A desktop only holds the wish.
    bool KeepsAwake() const { return m_keepAwake; }
    void SetKeepAwake(bool keepAwake) { m_keepAwake = keepAwake; }

signals:
    /// The size or the safe area has changed.
    void metricsChanged();
    void orientationChanged();

private:
    QSizeF m_size{390, 844};
    QMarginsF m_insets;
    Orientation m_orientation = Orientation::Portrait;
    bool m_keepAwake = false;
};

} // namespace Velmora::Device
