#include "Platform/Data/Json.h"
#include "Platform/Data/Yaml.h"

#include <gtest/gtest.h>

using namespace Velmora;

TEST(Value, IsBuiltFromBracesAndReadWithFallbacks)
{
    const Value value{{"name", "Ada"},
                      {"page", {{"first", 200}}},
                      {"tags", ValueList{"a", true, 1.5f}},
                      {"none", std::optional<int>()}};

    EXPECT_EQ(ToJson(value), R"({"name":"Ada","page":{"first":200},"tags":["a",true,1.5],"none":null})");
    EXPECT_EQ(value["page"]["first"].AsInt(), 200);
    EXPECT_EQ(value["name"]["missing"][0].AsInt(7), 7);
    EXPECT_EQ(value["tags"][-1], nullptr);
    EXPECT_TRUE(value.Contains("none"));
    EXPECT_FALSE(WithoutNulls(value).Contains("none"));
}

TEST(Value, ACopyDoesNotFollowChanges)
{
    Value value{{"a", 1}, {"b", 2}};
    const Value copy = value;
    value.Set("a", value);

    EXPECT_EQ(ToJson(value), R"({"a":{"a":1,"b":2},"b":2})");
    EXPECT_EQ(copy, (Value{{"b", 2}, {"a", 1}}));
}

TEST(Json, KeepsOrderAndKinds)
{
    const QByteArray text = R"({"z":3,"y":3.0,"x":null,"w":"","é":[{},[]],"u":-9223372036854775808})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    EXPECT_TRUE(ParseJson("null").IsNull());
    EXPECT_TRUE(ParseJson("9223372036854775808").IsDouble());
}

TEST(Json, RefusesBrokenTextWithoutQuotingIt)
{
    for (const QString& text : {QString(), QString("{\"a\":"), QString("1 2"), QString("1e999"), QString(100'000, '[')})
        EXPECT_FALSE(TryParseJson(text)) << text.left(10).toStdString();

    try {
        ParseJson(R"({"token":"secret)");
        FAIL();
    } catch (const DataError& error) {
        EXPECT_FALSE(QString(error.what()).contains("secret"));
    }
}

TEST(Yaml, ReadsScalarsAsTextsInOrderAndWritesThemBack)
{
    const Value value = ParseYaml("Entries:\n  1.10: |\n    a: b\n  1.9: [yes, 'null', ~]\n");

    EXPECT_EQ(ToJson(value), R"({"Entries":{"1.10":"a: b\n","1.9":["yes","null",null]}})");
    EXPECT_EQ(ParseYaml(ToYamlText(value)), value);
}

TEST(Yaml, RefusesBrokenAndEndlessDocuments)
{
    for (const QString& text : {QString("a: [1"), QString("&a [*a, *a]"), QString(100'000, '[')})
        EXPECT_THROW(ParseYaml(text), DataError) << text.left(10).toStdString();
}
