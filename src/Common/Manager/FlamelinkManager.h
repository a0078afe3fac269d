#pragma once

#include "Common/Model/LoadingMessage.h"
#include "Platform/Async/Task.h"
#include "Platform/Firebase/Firestore.h"
#include "Platform/Scene/Behaviour.h"

namespace Velmora::Common::Manager {

/// Reads from the content management system the messages that loaders show.
class FlamelinkManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// Heaviest first; empty until they have loaded.
    static std::vector<Model::LoadingMessage>& LoadingMessageItems();
    /// The entries of one content type.
    static Firebase::Query QueryFor(const QString& schema);

    Task<> CacheLoadingMessages();

protected:
    void OnStarted() override;

private:
    /// At the end of the first frame, once the backend manager has its Firebase app.
    Task<> StartLoading();
};

} // namespace Velmora::Common::Manager
