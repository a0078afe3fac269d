#pragma once

#include "Common/UI/Behavior/ShowHide/DialogShowHide.h"
#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Dialog {

/// Base of every dialog: the root of a dialog template, which the `DialogManager` makes fill the stage.
class AbstractDialog : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_SETTING(Velmora::Common::UI::Behavior::AbstractDialogShowHide*, dialogShowHide)
    /// A page lies over the screen but under the header bar and the bottom navigation.
    TEMPLATE_SETTING(bool, isPage, false)

public:
    enum class DialogShowState { Hidden, Hiding, Showing, Shown };

    using Component::Component;

    /// Hides the dialog and takes it out of the queue; a hidden one only when `forceClose` is set.
    /// Closing the last dialog destroys it, so a task of the dialog's own does not go on after awaiting this.
    Task<> CloseDialog(bool forceClose = false);
    Q_INVOKABLE void CloseDialogFromButton(bool forceClose = false);
    /// What the system's back key does while this is the current dialog. The base closes it.
    Q_INVOKABLE virtual void OnBackPressed();
    /// Closes the dialog, then destroys it.
    Task<> DestroyDialog();

    // For the manager.
    void ShowDialog();
    Task<> HideDialog();
    void ResetDialog() { DoReset(); }

    // For the show/hide behaviour.
    virtual void OnFinishedShowing() { ShowState = DialogShowState::Shown; }
    virtual void OnFinishedHiding() { ShowState = DialogShowState::Hidden; }

    bool IsShowingOrShown() const { return ShowState >= DialogShowState::Showing; }
    bool IsPage() const { return m_isPage; }
    void SetKeepOnTop(bool keepOnTop) { KeepOnTop = keepOnTop; }

    DialogShowState ShowState = DialogShowState::Hidden;
    /// The key under which the manager stores the dialog.
    QString Id;
    /// While true, hiding the dialog does nothing.
    bool KeepOnTop = false;

protected:
    /// The manager is handing out this dialog once more.
    virtual void DoReset() {}
    virtual void DoShow() {}
    virtual void DoHide() {}
    /// Runs once, however the dialog is destroyed.
    virtual void DoDestroy() {}

private:
    void OnDestroyed() final { DoDestroy(); }
};

} // namespace Velmora::Common::UI::Dialog
