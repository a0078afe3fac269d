#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace Velmora {

/// A map from text to T that keeps its keys in the order they were first set; copies are cheap.
/// Walk it with `for (const auto& [key, value] : map)`. A small map is searched in order; a large one, as a reply
/// of many thousand keys may be, keeps an index beside its entries, so that filling it stays linear.
template <typename T>
class OrderedMap {
public:
    struct Entry {
        QString key;
        T value;
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            Set(entry.key, entry.value);
    }

    bool IsEmpty() const { return m_entries.isEmpty(); }
    qsizetype Size() const { return m_entries.size(); }
    bool Contains(QAnyStringView key) const { return IndexOf(key) >= 0; }

    /// Null when the key is absent; valid until the map changes.
    const T* Find(QAnyStringView key) const
    {
        const qsizetype index = IndexOf(key);
        return index < 0 ? nullptr : &m_entries.at(index).value;
    }

    /// A copy of the key's value; a default T when the key is absent.
    T operator[](QAnyStringView key) const
    {
        const T* value = Find(key);
        return value ? *value : T();
    }

    QStringList Keys() const
    {
        QStringList keys;
        for (const Entry& entry : m_entries)
            keys.append(entry.key);
        return keys;
    }

    /// A key that is already there keeps its place.
    void Set(QString key, T value)
    {
        if (const qsizetype index = IndexOf(key); index >= 0) {
            m_entries[index].value = std::move(value);
            return;
        }
        if (!m_index.isEmpty())
            m_index.insert(key, m_entries.size());
        m_entries.append(Entry{std::move(key), std::move(value)});
        if (m_index.isEmpty() && m_entries.size() > IndexFrom)
            Reindex();
    }

    /// Sets every entry of `other`.
    void Merge(const OrderedMap& other)
    {
        for (const Entry& entry : other)
            Set(entry.key, entry.value);
    }

    bool Remove(QAnyStringView key)
    {
        const qsizetype index = IndexOf(key);
        if (index < 0)
            return false;
        m_entries.removeAt(index);
        m_index.clear();
        if (m_entries.size() > IndexFrom)
            Reindex();
        return true;
    }

    const Entry* begin() const { return m_entries.constData(); }
    const Entry* end() const { return m_entries.constData() + m_entries.size(); }

    /// The order of the keys does not count.
    bool operator==(const OrderedMap& other) const
    {
        for (const Entry& entry : m_entries) {
            const T* match = other.Find(entry.key);
            if (!match || !(*match == entry.value))
                return false;
        }
        return Size() == other.Size();
    }

private:
    /// Up to this many entries a search in order is quicker than hashing the key.
    static constexpr qsizetype IndexFrom = 16;

    void Reindex()
    {
        m_index.clear();
        m_index.reserve(m_entries.size());
        for (qsizetype index = 0; index < m_entries.size(); ++index)
            m_index.insert(m_entries.at(index).key, index);
    }

    qsizetype IndexOf(QAnyStringView key) const
    {
        if (!m_index.isEmpty())
            return m_index.value(key.toString(), -1);
        for (qsizetype index = 0; index < m_entries.size(); ++index) {
            if (QAnyStringView(m_entries.at(index).key) == key)
                return index;
        }
        return -1;
    }

    QList<Entry> m_entries;
    /// Empty while the map is small; else the place of every key in `m_entries`.
    QHash<QString, qsizetype> m_index;
};

} // namespace Velmora
