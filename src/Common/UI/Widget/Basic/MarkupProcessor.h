#pragma once

#include "Platform/Scene/Behaviour.h"

#include <QRegularExpression>

namespace Velmora::Common::UI::Widget {

/// Turns hand-typed markup (**bold**, *italic*, _italic_, "* " and "- " bullets, :icon:) into a label's tags.
///
/// Declared inside a `VRichLabel`, it rewrites that label's text in place when it starts. For a text that changes,
/// bind the label to `Convert` instead, as `MarkupLabel` does.
class MarkupProcessor : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, bulletPointMargin, 0.5)
    TEMPLATE_SETTING(double, bulletPointIndent, 1)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void ProcessText();
    Q_INVOKABLE QString Convert(QString msg) const;

protected:
    void OnStarted() override;

private:
    /// The first group of each match is put between `Open` and `Close`.
    struct Syntax {
        const QRegularExpression& Pattern;
        QString Open;
        QString Close;
    };

    QString m_bulletOpen = "<margin-left=.5em>•<indent=1em>";
};

} // namespace Velmora::Common::UI::Widget
