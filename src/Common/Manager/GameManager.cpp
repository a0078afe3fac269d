/*
 * Asks the frame loop for 60 frames a second on creation, and on start hands the backtrace manager
 * one build attribute, skipped when that manager has no instance.
 */
#include "Common/Manager/GameManager.h"

#include "Common/Manager/BacktraceManager.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::Manager {

void GameManager::OnCreated()
{
    Log::Info("[GameManager] Initializing Game Manager");
    FrameLoop::SetTargetFrameRate(60);
}

void GameManager::ConfigureBacktrace()
{
    if (auto* backtrace = BacktraceManager::Instance())
        backtrace->SetAttributes({{"development_build", Format("{0}", BuildInfo::IsDevelopmentBuild())}});
}

} // namespace Velmora::Common::Manager

#include "moc_GameManager.cpp"
