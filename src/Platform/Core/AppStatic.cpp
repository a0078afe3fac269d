#include "Platform/Core/AppStatic.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

namespace Velmora {
namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

bool Detail::OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void Detail::RegisterAppStatic(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void ResetAppStatics()
{
    // A destructor may bring another value back to life, so the list is drained rather than walked.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

} // namespace Velmora
