/*
 * Wraps a `QList` whose end is the top of the stack. Pushing, popping and peeking work at that
 * end, while indices, searches and iteration start at the bottom: after pushing A, B and C, index
 * 0 is A and `Pop` gives C.
 */
#pragma once

#include <QList>

namespace Velmora::Common::Util {

/// A stack that is also a list. It enumerates from the bottom up.
template <class T>
class StackableList {
public:
    static constexpr bool IsReadOnly = false;

    void Push(T element) { m_elements.append(std::move(element)); }
    /// `T{}` when the stack is empty.
    T Pop() { return m_elements.isEmpty() ? T{} : m_elements.takeLast(); }
    T Peek() const { return m_elements.isEmpty() ? T{} : m_elements.last(); }

    qsizetype Count() const { return m_elements.size(); }
    bool Contains(const T& item) const { return m_elements.contains(item); }
    qsizetype IndexOf(const T& item) const { return m_elements.indexOf(item); }

    void Add(T item) { Push(std::move(item)); }
    // `index` must lie between 0 and `Count()`; inserting at `Count()` is the same as a push.
    void Insert(qsizetype index, T item) { m_elements.insert(index, std::move(item)); }
    // Of several equal elements, the one nearest the bottom goes.
    bool Remove(const T& item) { return m_elements.removeOne(item); }
    void RemoveAt(qsizetype index) { m_elements.removeAt(index); }
    void Clear() { m_elements.clear(); }

    // `Output` must have room for `Count()` elements or be an inserting iterator.
    template <class Output>
    void CopyTo(Output output) const
    {
        std::ranges::copy(m_elements, output);
    }

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    QList<T> m_elements;
};

} // namespace Velmora::Common::Util
