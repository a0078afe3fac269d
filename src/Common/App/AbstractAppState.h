#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Media/AudioClip.h"

#include <any>
#include <map>

namespace Velmora::Common::UI::Screen {
class AbstractScreen;
} // namespace Velmora::Common::UI::Screen

namespace Velmora::Common::App {

/// What happens to the state that a switch leaves. The defaults leave nothing of it behind.
struct AppStateTransitionOption {
    bool destroyScreenOnExit = true;
    bool memoryClearOnExit = true;
    /// Also destroys the screens of the other cached states.
    bool clearCachedStates = true;
    bool disableScreenOnExit = true;
    /// Runs once the new state has been entered.
    std::function<void()> onDone;
    /// For a screen that only redirects: going back skips it.
    bool keepOffBackStack = false;
};

/// The arguments of a switch, for the new screen's activation.
using StateArguments = std::map<QString, std::any>;

/// Stands for one screen: creates it, enters and leaves it, and decides what the back key does on it.
class AbstractAppState : public std::enable_shared_from_this<AbstractAppState> {
public:
    AbstractAppState();
    virtual ~AbstractAppState();

    virtual QString ScreenPrefabName() const = 0;
    /// The state's name for analytics.
    virtual QString GetStateName() const = 0;
    virtual void OnBackPressed() = 0;
    /// Hides the screen. False refuses the switch.
    virtual Task<bool> OnExit(AppStateTransitionOption transition);
    /// False for a state that going back must never return to.
    virtual bool JoinsBackStack() const { return true; }

    /// The screen, created inactive on first use. Throws when its template is missing.
    UI::Screen::AbstractScreen* Screen();
    /// Null while there is no screen.
    UI::Screen::AbstractScreen* CachedScreen() const;
    AudioClip GetMusicAudioClip();

    Task<> OnEnter();
    /// Applies the option to the screen, once the state has been left.
    void Cleanup(const AppStateTransitionOption& option);

    /// The argument of that name, if it was given and is a `T`.
    template <class T>
    std::optional<T> Argument(const QString& name) const
    {
        const auto found = optionalData.find(name);
        const T* value = found == optionalData.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    StateArguments optionalData;

private:
    void StartMusic();

    QPointer<QObject> m_cachedScreen;
};

} // namespace Velmora::Common::App
