#pragma once

#include <QString>

/// What was fixed when the program was built.
namespace Velmora::BuildInfo {

/// The version of the build. The running app reports `QCoreApplication::applicationVersion()`, which starts as this.
QString Version();
/// Empty unless the build was given one.
QString BuildNumber();
bool IsDevelopmentBuild();

} // namespace Velmora::BuildInfo
