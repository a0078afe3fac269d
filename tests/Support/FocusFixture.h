#pragma once

#include "QEV/Manager/DataManager.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {

/// The app, with the steps that the tests and the pictures of the monthly focus share.
class FocusFixture : public AppTest {
protected:
    void OpenFocus()
    {
        SignInAs();
        Tap("Focus");
        ASSERT_TRUE(Sees("Balance and Landing"));
        Advance(1);
    }

    static void SelectKid(size_t position)
    {
        auto* session = QEV::Manager::DataManager::Instance();
        session->SetCurrentKid(session->AccountKids()->at(position));
    }

    /// The enabled control of that name, or null.
    QQuickItem* Control(const QString& text)
    {
        const QList<QQuickItem*> controls = Controls();
        const auto found
            = std::ranges::find(controls, text, [](QQuickItem* item) { return item->property("text").toString(); });
        return found == controls.end() ? nullptr : *found;
    }

    /// Taps the button, not the heading of the same words above it.
    void OpenSurvey(const QString& button = "Log Practice")
    {
        ASSERT_TRUE(RunUntil([&] { return Control(button) != nullptr; }));
        Advance(1);
        Tap(Control(button));
        ASSERT_TRUE(Sees("Submit"));
    }
};

} // namespace Velmora::Testing
