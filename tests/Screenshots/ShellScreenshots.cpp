#include "Support/AppTest.h"

namespace Velmora::Testing {

using ShellScreenshots = AppTest;

} // namespace Velmora::Testing
