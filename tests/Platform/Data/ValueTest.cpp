/*
 * Checks Value, the tree that JSON and YAML are both read into and written from: how it is built,
 * read with fallbacks and copied, and what the two parsers keep or refuse. Broken, self-containing
 * and too deeply nested texts must end in an error. Two tests compare the cost per key of a small
 * and a large document, so that reading stays in step with size.
 */
#include "Platform/Data/Json.h"
#include "Platform/Data/Yaml.h"
#include "Support/Growth.h"

#include <gtest/gtest.h>

using namespace Velmora;
using Velmora::Testing::CostPerUnitGrowth;

namespace {

// A depth of 2 gives "[[]]", so the count of lists within each other is exactly `depth`.
QByteArray Nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

TEST(Value, IsBuiltFromBracesAndReadWithFallbacks)
{
    // Braces of pairs make a map, so a list has to be named as ValueList. An empty optional
    // becomes a null whose key remains.
    const Value value{{"name", "Ada"},
                      {"page", {{"first", 200}}},
                      {"tags", ValueList{"a", true, 1.5f}},
                      {"none", std::optional<int>()}};

    EXPECT_EQ(ToJson(value), R"({"name":"Ada","page":{"first":200},"tags":["a",true,1.5],"none":null})");
    EXPECT_EQ(value["page"]["first"].AsInt(), 200);
    // Asking a text for a key, or a null for an index, gives null again and does not throw, so a
    // whole chain needs one fallback at its end.
    EXPECT_EQ(value["name"]["missing"][0].AsInt(7), 7);
    // A negative index does not count from the end.
    EXPECT_EQ(value["tags"][-1], nullptr);
    EXPECT_TRUE(value.Contains("none"));
    EXPECT_FALSE(WithoutNulls(value).Contains("none"));
}

TEST(Value, ACopyDoesNotFollowChanges)
{
    Value value{{"a", 1}, {"b", 2}};
    const Value copy = value;
    // The value is put into itself, so its state from before the change must go in, or it would
    // contain itself without end.
    value.Set("a", value);

    EXPECT_EQ(ToJson(value), R"({"a":{"a":1,"b":2},"b":2})");
    // Maps are equal whatever the order of their keys.
    EXPECT_EQ(copy, (Value{{"b", 2}, {"a", 1}}));
}

TEST(Json, KeepsOrderAndKinds)
{
    // 3 and 3.0 must stay different kinds, and the last number is the lowest that 64 bits hold.
    const QByteArray text = R"({"z":3,"y":3.0,"x":null,"w":"","é":[{},[]],"u":-9223372036854775808})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    EXPECT_TRUE(ParseJson("null").IsNull());
    // One more than the highest signed 64-bit integer, so it is kept as a double.
    EXPECT_TRUE(ParseJson("9223372036854775808").IsDouble());
}

TEST(Json, RefusesBrokenTextWithoutQuotingIt)
{
    // In turn: nothing at all, a text cut short, a second value after the first, a number beyond
    // the range of a double, and lists nested far too deep.
    for (const QString& text : {QString(), QString("{\"a\":"), QString("1 2"), QString("1e999"), QString(100'000, '[')})
        EXPECT_FALSE(TryParseJson(text)) << text.left(10).toStdString();

    try {
        ParseJson(R"({"token":"secret)");
        FAIL();
    } catch (const DataError& error) {
        EXPECT_FALSE(QString(error.what()).contains("secret"));
    }
}

TEST(Json, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue)
{
    QByteArray text = R"({"a":1,"b":2,"a":3)";
    // The many keys in between make the second "b" arrive when the map is already large, where it
    // must still find the first one. "a" and "b" count once each, which gives 102.
    for (int key = 0; key < 100; ++key)
        text += QString(R"(,"k%1":%1)").arg(key).toUtf8();
    text += R"(,"b":4})";
    const Value value = ParseJson(text);

    EXPECT_EQ(value.Size(), 102);
    EXPECT_EQ(value.AsMap().Keys().mid(0, 3), QStringList({"a", "b", "k0"}));
    EXPECT_EQ(value["a"].AsInt(), 3);
    EXPECT_EQ(value["b"].AsInt(), 4);
    EXPECT_EQ(value["k99"].AsInt(), 99);
}

TEST(Json, TakesTheDeepestNestingAllowedAndNoDeeper)
{
    EXPECT_TRUE(TryParseJson(Nested(MaxDocumentDepth)));
    EXPECT_FALSE(TryParseJson(Nested(MaxDocumentDepth + 1)));
    EXPECT_FALSE(TryParseJson(QByteArray(MaxJsonBytes + 1, ' ')));
}

// A reply of many keys, as a hostile server may send, must not cost more per key than a small one.
TEST(Json, ReadingAndWritingGrowInStepWithTheKeys)
{
    const auto reply = [](int keys) {
        Value map = ValueMap();
        for (int key = 0; key < keys; ++key)
            map.Set(QString("key-%1").arg(key), key);
        return ToJson(Value{{"data", map}});
    };
    // Both texts are made beforehand, so that building them does not count in the measured time.
    const QByteArray small = reply(5'000), large = reply(40'000);
    const double growth = CostPerUnitGrowth(
        [&](int keys) {
            const Value value = ParseJson(keys == 5'000 ? small : large);
            EXPECT_EQ(value["data"].Size(), keys);
            // The last key is the dearest one for a search from the front.
            EXPECT_EQ(value["data"][QString("key-%1").arg(keys - 1)].AsInt(), keys - 1);
            EXPECT_EQ(ToJson(value).size(), keys == 5'000 ? small.size() : large.size());
        },
        5'000, 40'000);
    // A search per key would make each key of the large reply about eight times dearer.
    EXPECT_LT(growth, 3) << growth;
}

TEST(Yaml, ReadingGrowsInStepWithTheKeys)
{
    const auto document = [](int keys) {
        QString text;
        for (int key = 0; key < keys; ++key)
            text += QString("key-%1: %1\n").arg(key);
        return text;
    };
    const QString small = document(2'000), large = document(16'000);
    const double growth = CostPerUnitGrowth(
        [&](int keys) { EXPECT_EQ(ParseYaml(keys == 2'000 ? small : large).Size(), keys); }, 2'000, 16'000);
    // The large document has eight times the keys, so a search per key would come near 8, and
    // steady cost stays near 1.
    EXPECT_LT(growth, 3) << growth;
}

TEST(Yaml, ReadsScalarsAsTextsInOrderAndWritesThemBack)
{
    // Read as a number, 1.10 would lose its zero. The quoted 'null' stays a text, while ~ is a
    // real null.
    const Value value = ParseYaml("Entries:\n  1.10: |\n    a: b\n  1.9: [yes, 'null', ~]\n");

    EXPECT_EQ(ToJson(value), R"({"Entries":{"1.10":"a: b\n","1.9":["yes","null",null]}})");
    // Holds only if the writer keeps the text "null" apart from a null.
    EXPECT_EQ(ParseYaml(ToYamlText(value)), value);
}

TEST(Yaml, RefusesBrokenAndEndlessDocuments)
{
    // The second text is a list that contains itself through its anchor, and following it would
    // never end.
    for (const QString& text : {QString("a: [1"), QString("&a [*a, *a]"), QString(100'000, '[')})
        EXPECT_THROW(ParseYaml(text), DataError) << text.left(10).toStdString();
    EXPECT_NO_THROW(ParseYaml(Nested(MaxDocumentDepth)));
    EXPECT_THROW(ParseYaml(Nested(MaxDocumentDepth + 1)), DataError);
}
