#pragma once

#include "Support/SceneTest.h"

namespace Velmora::Testing {

/// A stage with just the shell's managers on it: event bus, glass pane, dialogs and state machine.
class ShellTest : public SceneTest {
protected:
    void SetUp() override
    {
        Show(R"(Item {
            anchors.fill: parent
            Item { anchors.fill: parent; objectName: "ScreenParent" }
            Item { id: pages; anchors.fill: parent }
            Item { id: dialogs; anchors.fill: parent }
            GlassPaneView { id: pane }
            EventManager {}
            GlassPaneManagerView { glassPane: pane }
            DialogManager { dialogRoot: dialogs; pageRoot: pages }
            AppStateManager {}
        })");
    }

    /// Makes `qml` the template of that name.
    void DefineTemplate(const QString& name, const QString& qml)
    {
        Stage().AddTemplate(name + "View.qml", Compile(qml));
    }
};

} // namespace Velmora::Testing
