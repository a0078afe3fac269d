#pragma once

#include <QtGlobal>

#include <functional>
#include <utility>

namespace Velmora {

namespace Detail {
void RegisterAppStatic(std::function<void()> reset);
bool OnMainThread();
} // namespace Detail

/// A variable that is global to one run of the app: made on first use, and gone after `ResetAppStatics`.
/// For a start value other than `T{}`, hold a struct with default member values. Main thread only.
template <class T>
class AppStatic {
public:
    constexpr AppStatic() = default;
    AppStatic(const AppStatic&) = delete;
    AppStatic& operator=(const AppStatic&) = delete;

    T& operator*() { return *operator->(); }

    T* operator->()
    {
        Q_ASSERT_X(Detail::OnMainThread(), "AppStatic", "read or written off the main thread");
        if (!m_value) {
            m_value = new T();
            Detail::RegisterAppStatic([this] { delete std::exchange(m_value, nullptr); });
        }
        return m_value;
    }

private:
    T* m_value = nullptr;
};

/// Destroys every `AppStatic` value, the youngest first.
void ResetAppStatics();

} // namespace Velmora
