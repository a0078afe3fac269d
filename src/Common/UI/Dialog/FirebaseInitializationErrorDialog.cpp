/*
 * Runs the data accessor's Init again on request, then closes the dialog.
 */
#include "Common/UI/Dialog/FirebaseInitializationErrorDialog.h"

#include "Common/DataLayer/CommonDataAccessor.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::UI::Dialog {

void FirebaseInitializationErrorDialog::RetryInitialization()
{
    try {
        if (auto* accessor = DataLayer::CommonDataAccessor::Instance())
            accessor->Init();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    // Reached after a standard exception too, since the handler above logs it without rethrowing.
    CloseDialog();
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_FirebaseInitializationErrorDialog.cpp"
