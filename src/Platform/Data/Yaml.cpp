/*
 * Copies a yaml-cpp tree into a Value, and writes a Value through an emitter, both by recursion.
 * Reading checks the byte length before parsing, then the depth and the number of nodes during the
 * copy. Parse errors of the library leave as DataError, like the refusals here.
 */
#include "Platform/Data/Yaml.h"

#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"

#include <yaml-cpp/yaml.h>

namespace Velmora {
namespace {

/// Aliases let a few lines stand for an endless or an enormous tree. The documents read are release notes and
/// shop links, a few kilobytes each.
constexpr int MaxNodes = 200'000;
constexpr qsizetype MaxBytes = qsizetype{4} * 1024 * 1024;

// The count is shared by the whole walk, while depth belongs to one branch. An aliased node counts
// at each visit: a list naming one list of ten scalars ten times costs 1 + 10 * 11 = 111 nodes.
Value FromNode(const YAML::Node& node, int depth, int& nodes)
{
    // Depth counts the lists and maps around a node, as in JSON: 128 of them may nest, not 129.
    if ((node.IsMap() || node.IsSequence()) && depth >= MaxDocumentDepth) {
        Log::Warning(QString("Refused a YAML document nested deeper than %1 levels").arg(MaxDocumentDepth));
        throw DataError("The YAML document is nested too deeply");
    }
    if (++nodes > MaxNodes) {
        Log::Warning(QString("Refused a YAML document of more than %1 nodes").arg(MaxNodes));
        throw DataError("The YAML document is too large");
    }

    if (node.IsMap()) {
        ValueMap map;
        for (const auto& entry : node)
            map.Set(QString::fromStdString(entry.first.Scalar()), FromNode(entry.second, depth + 1, nodes));
        return map;
    }
    if (node.IsSequence()) {
        ValueList list;
        for (const auto& element : node)
            list.append(FromNode(element, depth + 1, nodes));
        return list;
    }
    return node.IsScalar() ? Value(QString::fromStdString(node.Scalar())) : Value();
}

void Emit(YAML::Emitter& out, const Value& value)
{
    if (value.IsMap()) {
        out << YAML::BeginMap;
        for (const auto& [key, entry] : value.AsMap()) {
            // The emitter expects a key and then its value in turn; the nested call supplies the
            // value, be it a scalar or a whole tree.
            out << YAML::Key << key.toStdString() << YAML::Value;
            Emit(out, entry);
        }
        out << YAML::EndMap;
    } else if (value.IsList()) {
        out << YAML::BeginSeq;
        for (const Value& element : value.AsList())
            Emit(out, element);
        out << YAML::EndSeq;
    } else if (value.IsNull()) {
        out << YAML::Null;
    } else {
        // The kind is not kept: 3 is written as a text, and ParseYaml gives back "3".
        out << value.ToText().toStdString();
    }
}

} // namespace

Value ParseYaml(QAnyStringView text)
{
    const std::string utf8 = text.toString().toStdString();
    // Counts UTF-8 bytes, not QString's UTF-16 units, and comes before Load, which builds its tree
    // before FromNode can count anything.
    if (qsizetype(utf8.size()) > MaxBytes) {
        Log::Warning(QString("Refused a YAML text of %1 bytes, over the limit of %2").arg(utf8.size()).arg(MaxBytes));
        throw DataError("The YAML text is too long");
    }
    try {
        int nodes = 0;
        return FromNode(YAML::Load(utf8), 0, nodes);
    } catch (const YAML::Exception& error) {
        throw DataError(QString("The text is not valid YAML: %1").arg(error.what()));
    }
}

QString ToYamlText(const Value& value)
{
    YAML::Emitter out;
    Emit(out, value);
    return QString::fromUtf8(out.c_str()) + '\n';
}

} // namespace Velmora
