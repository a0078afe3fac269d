/*
 * Declares properties by macro, so that a class and its template share values with little code.
 * Settings and parts are plain members: a write through the property system emits the signal,
 * while a direct assignment in C++ emits nothing. View state is read-only for the template and is
 * held in an `Observable`, whose assignment compares, stores and then emits. Lists hand the
 * template direct access to the member list. Each macro leaves the class in a private section, so
 * whatever follows needs its own access specifier.
 */
#pragma once

// The kinds of property through which a class and its template talk. They stand at the top of a class, after
// QML_ELEMENT; each declares a protected member `m_<name>` and the signal `<name>Changed`.

#include <QObject>
#include <QQmlListProperty>

#include <functional>

/// A value that the template may set: `TEMPLATE_SETTING(double, fadeSeconds, 0.3)`.
#define TEMPLATE_SETTING(Type, name, ...)                                                                              \
    Q_PROPERTY(Type name MEMBER m_##name NOTIFY name##Changed)                                                         \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
protected:                                                                                                             \
    Type m_##name{__VA_ARGS__};                                                                                        \
                                                                                                                       \
private:

/// A reference that the template must set: `TEMPLATE_PART(QQmlComponent*, medalPrefab)`.
#define TEMPLATE_PART(Type, name)                                                                                      \
    Q_PROPERTY(Type name MEMBER m_##name NOTIFY name##Changed REQUIRED)                                                \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
protected:                                                                                                             \
    Type m_##name{};                                                                                                   \
                                                                                                                       \
private:

/// A list of objects that the template fills: `TEMPLATE_LIST(Velmora::Prefab, prefabs)`. It has no signal.
#define TEMPLATE_LIST(Type, name)                                                                                      \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List CONSTANT)                                                   \
protected:                                                                                                             \
    QList<Type*> m_##name;                                                                                             \
                                                                                                                       \
private:                                                                                                               \
    QQmlListProperty<Type> name##List()                                                                                \
    {                                                                                                                  \
        return {this, &m_##name};                                                                                      \
    }

/// What the class decides and the template shows: `VIEW_STATE(QString, titleText)`, with an optional start value.
/// Assigning to `m_titleText` updates the bindings; `titleText()` reads it.
#define VIEW_STATE(Type, name, ...)                                                                                    \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                               \
public:                                                                                                                \
    Type name() const                                                                                                  \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
protected:                                                                                                             \
    Velmora::Observable<Type> m_##name{[this] { name##Changed(); }, std::type_identity_t<Type>{__VA_ARGS__}};          \
                                                                                                                       \
private:

namespace Velmora {

/// A value that reports its changes.
template <class T>
class Observable {
public:
    // Stores the start value without calling `changed`, so nothing is emitted while the owner is
    // still being built. `VIEW_STATE` passes a lambda that captures the owner, and a start value
    // that is value-initialised when none is given: 0 for a double, false for a bool.
    Observable(std::function<void()> changed, T value)
        : m_value(std::move(value))
        , m_changed(std::move(changed))
    {
    }
    // A copy would carry a callback that still points at the first owner and would report its
    // changes there.
    Observable(const Observable&) = delete;

    // Assigning one view state to another takes over the value alone. The default operator would
    // also copy the callback, after which this property would emit the other one's signal.
    Observable& operator=(const Observable& other) { return *this = other.m_value; }

    // With 44 stored, assigning 44 does nothing, while assigning 59 stores it and reports once.
    // `T` therefore needs a comparison as well as copy assignment. A floating-point NaN differs
    // even from itself, so assigning it reports each time.
    Observable& operator=(const T& value)
    {
        if (m_value != value) {
            // Stored before the report, so that bindings which read the property during the signal
            // get the new value.
            m_value = value;
            // Runs before the assignment returns. A handler that assigns the same value again ends
            // at the comparison above, which stops a loop.
            m_changed();
        }
        return *this;
    }

    // Lets the getter return the member as its plain type. Access is const here and below, because
    // a change made in place would bypass the comparison and the signal; to alter part of a value,
    // copy it, edit the copy and assign that.
    operator const T&() const { return m_value; }
    // For places where the implicit conversion is not considered, such as template argument
    // deduction.
    const T& operator*() const { return m_value; }
    // Member access with a dot does not convert either, so the value's own methods are reached
    // with an arrow, as in `m_titleText->isEmpty()`.
    const T* operator->() const { return &m_value; }

private:
    // Holds the start value or the latest one assigned that differed.
    T m_value;
    // Must not be empty, since calling an empty function throws. It may keep a bare pointer to the
    // owner because the owner contains this object.
    std::function<void()> m_changed;
};

} // namespace Velmora
