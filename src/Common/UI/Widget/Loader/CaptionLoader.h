#pragma once

#include "Common/UI/Widget/Loader/AbstractLoader.h"
#include "Platform/Async/Task.h"

namespace Velmora::Common::UI::Widget {

/// A loading panel whose caption changes among the published loading messages, or the template's until they arrive.
class LoaderWidget : public AbstractLoader {
    Q_OBJECT
    QML_NAMED_ELEMENT(CaptionLoader)
    /// Seconds of real time between two captions.
    TEMPLATE_SETTING(double, autoTextChangeSpeed, 3)
    TEMPLATE_SETTING(QStringList, fallbackLoadingMessages)
    VIEW_STATE(QString, textField)
    VIEW_STATE(bool, bShow)

public:
    using AbstractLoader::AbstractLoader;

    void SetLoading(bool visible) override { m_bShow = visible; }
    /// Shows this caption until `SetTextAutomatic`.
    Q_INVOKABLE void SetText(const QString& text);
    Q_INVOKABLE void SetTextAutomatic();

protected:
    void OnEnabled() override;

private:
    Task<> RotateCaptions();
    Task<> TakePublishedMessages();
    QString NextCaption() const;

    /// Counts the rotations, so that one that was replaced or stopped ends at its next turn.
    int m_rotation = 0;
    /// The published messages, once there are enough to choose among.
    QStringList m_autoMessages;
    std::vector<float> m_messageWeights;
};

} // namespace Velmora::Common::UI::Widget
