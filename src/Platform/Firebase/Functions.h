#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Firebase/FirebaseException.h"

#include <QObject>

namespace Velmora::Firebase {

class App;

/// Calls cloud functions by name, as the signed-in user when there is one.
class Functions : public QObject {
public:
    explicit Functions(App* app);

    /// The function's result. Fails with `FirebaseException`; a connection failure has the code `Internal`.
    Task<Value> Call(QString name, Value data);

private:
    App* m_app;
};

} // namespace Velmora::Firebase
