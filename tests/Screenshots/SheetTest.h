#pragma once

#include "Support/SceneTest.h"

namespace Velmora::Testing {

/// Shows controls one below the other on the app's canvas, with no app around them.
class SheetTest : public SceneTest {
protected:
    void ShowSheet(const QString& content, const QString& overlay = {})
    {
        Show("Rectangle { anchors.fill: parent; color: Theme.canvas; VScrollView { anchors.fill: parent; " + content
             + "} " + overlay + "}");
    }
};

} // namespace Velmora::Testing
