#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Firebase/FirebaseException.h"

#include <QObject>

namespace Velmora::Firebase {

class App;

/// The files of the project's default bucket.
class Storage : public QObject {
public:
    explicit Storage(App* app);

    /// An address from which the file can be fetched without any header. Fails with `FirebaseException`.
    Task<QUrl> GetDownloadUrl(QString path);

private:
    App* m_app;
};

} // namespace Velmora::Firebase
