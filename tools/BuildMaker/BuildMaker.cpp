/*
 * Checks a build's profile and starts a program that was built from one. `Check` stops at the
 * first fault and otherwise makes the directory end in a slash, which `Play` relies on when it
 * joins the path.
 */
#include "BuildMaker/BuildMaker.h"

#include "Platform/Core/Log.h"

#include <QProcess>

namespace Velmora::BuildMaker {
namespace {

// Null means no fault. The profile itself is tested first because the later tests read through it.
const char* FindFault(const BuildProfile* profile)
{
    if (!profile)
        return "Scriptable object is missing!";
    if (!profile->sceneDirectories)
        return "No scene directories found!";
    if (profile->directory.trimmed().isEmpty())
        return "Directory is missing!";
    return profile->executableName.trimmed().isEmpty() ? "Executable name is missing!" : nullptr;
}

} // namespace

bool CompletedBuildTable::Play() const
{
    Log::Info("Launching " + profile.name);
    // Plain joining: "out/" + "App" + ".exe" gives "out/App.exe".
    const QString program = profile.directory + profile.executableName + SetExecutableExtension::Get(profile.platform);
    return QProcess::startDetached(program, QProcess::splitCommand(profile.args));
}

QString SetExecutableExtension::Get(Platform platform)
{
    switch (platform) {
    case Platform::Windows_x86_64:
    case Platform::Windows_x86:
        return ".exe";
    case Platform::macOS:
        return ".app";
    case Platform::Android:
        return ".apk";
    case Platform::iOS:
        return ".xcodeproj";
    case Platform::WebGL:
        return {};
    }
    // Reached by a value cast from outside the enumeration.
    throw std::out_of_range("platform");
}

bool PreBuildChecks::Check(const BuildProfileTable& table)
{
    if (const char* fault = FindFault(table.profile.get())) {
        Log::Error(fault);
        return false;
    }
    if (!table.profile->directory.endsWith('/')) {
        Log::Warning("Your directory needs a slash at the end...adding for you.");
        // Changes the shared profile itself, so every holder of the pointer sees the slash.
        table.profile->directory += '/';
    }
    return true;
}

} // namespace Velmora::BuildMaker
