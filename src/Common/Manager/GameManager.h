#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <QUrl>

namespace Velmora::Common::Manager {

/// Fixes the frame rate, and tells crash reports what kind of build this is.
class GameManager : public Behaviour, public Singleton<GameManager> {
    Q_OBJECT
    QML_ELEMENT
    /// The file of the `RankConfig`, for apps that reach it through this manager.
    TEMPLATE_SETTING(QUrl, rankConfig)

public:
    using Behaviour::Behaviour;

protected:
    void OnCreated() override;
    void OnStarted() override { ConfigureBacktrace(); }

private:
    static void ConfigureBacktrace();
};

} // namespace Velmora::Common::Manager
