#pragma once

#include "Platform/Data/Record.h"

namespace Velmora::Common::Storage {

/// Walks a parsed YAML document by keys: `YamlQuery(document).On("app").On("tags").ToList<QString>()`.
/// Reading throws `std::logic_error` where the walk found nothing, and DataError for a node of another kind.
class YamlQuery {
public:
    explicit YamlQuery(const Value& yamlDic)
        : m_root(yamlDic)
        , m_current(yamlDic)
    {
    }

    /// Null unless the node is a mapping with that key.
    static Value Query(const Value& node, const QString& key) { return node[key]; }

    YamlQuery& On(const QString& key)
    {
        m_current = Query(m_current, key);
        return *this;
    }

    YamlQuery& Reset()
    {
        m_current = m_root;
        return *this;
    }

    bool IsValid() const { return !m_current.IsNull(); }
    Value GetCurrent() const { return m_current; }

    template <class T>
    T Get(const QString& key) const
    {
        return FromValue<T>(Query(Position(), key), Binding::Yaml);
    }

    template <class T>
    std::vector<T> ToList() const
    {
        return FromValue<std::vector<T>>(Position(), Binding::Yaml);
    }

    /// `T()` for an empty sequence.
    template <class T>
    T First() const
    {
        const std::vector<T> elements = ToList<T>();
        return elements.empty() ? T() : elements.front();
    }

private:
    const Value& Position() const
    {
        if (!IsValid())
            throw std::logic_error("The YAML query stands on no node.");
        return m_current;
    }

    Value m_root;
    Value m_current;
};

} // namespace Velmora::Common::Storage
