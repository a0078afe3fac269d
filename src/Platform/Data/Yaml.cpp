#include "Platform/Data/Yaml.h"

#include "Platform/Data/Json.h"

#include <yaml-cpp/yaml.h>

namespace Velmora {
namespace {

/// Aliases let a few lines stand for an endless or an enormous tree.
constexpr int MaxNodes = 200'000;

Value FromNode(const YAML::Node& node, int depth, int& nodes)
{
    if (depth > MaxDocumentDepth || ++nodes > MaxNodes)
        throw DataError("The YAML document is too large or nested too deeply");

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
        out << value.ToText().toStdString();
    }
}

} // namespace

Value ParseYaml(QAnyStringView text)
{
    try {
        int nodes = 0;
        return FromNode(YAML::Load(text.toString().toStdString()), 0, nodes);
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
