#pragma once

#include "Platform/Core/AppStatic.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {

/// A test of the service clients without the app around them.
class FirebaseTest : public TestBase {
protected:
    Firebase::App& Project()
    {
        Backend();
        return *Firebase::App::DefaultInstance();
    }

    Firebase::Auth& Auth() { return *Project().GetAuth(); }

    /// Forgets all that a process holds in memory, but for the environment.
    void Relaunch()
    {
        ProcessEvents();
        const Value settings = Environment::Settings();
        ResetAppStatics();
        Environment::Set(settings);
    }

    std::shared_ptr<Firebase::User> SignInAs(const QString& address)
    {
        Relaunch();
        KeepSignIn(address);
        Await(Auth().Restored());
        return Auth().CurrentUser();
    }

    /// What the task fails with; the code `Ok` when it succeeds.
    template <class T>
    Firebase::FirebaseException Failure(const Task<T>& task)
    {
        try {
            Await(task);
            return {Firebase::ErrorCode::Ok, "no failure"};
        } catch (const Firebase::FirebaseException& error) {
            return error;
        }
    }
};

} // namespace Velmora::Testing
