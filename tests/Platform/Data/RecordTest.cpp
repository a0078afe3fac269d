/*
 * Binds one struct, Coach, to plain JSON, to the Firestore form and to YAML through a single field
 * table. The plain JSON form is lenient about case and number texts, the Firestore form is exact
 * about names but drops some unfit values, and YAML refuses keys it does not know. The enum table
 * beneath it is checked for its wire and display texts.
 */
#include "Platform/Data/Record.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

enum class Role { None, HeadCoach };
// None has no wire text, so ToWire gives nothing for it, and its display name falls back to its
// own name.
ENUM_TABLE(Role, ENUM_ENTRY(None), ENUM_ENTRY(HeadCoach, "HEAD_COACH", "Head Coach"))

struct Coach {
    QString Name;
    qint64 Classes = 0;
    int Age = 0;
    std::set<Role> Roles;
    std::optional<QDateTime> Born;
    std::optional<Timestamp> Since;
    std::vector<std::shared_ptr<Coach>> Team;
    std::shared_ptr<Coach> Mentor;
    OrderedMap<double> Scores;

    static FieldTable Fields();
};
// The fields without a Firestore name, Age among them, are neither read nor written in that form.
// FIELD_AS renames Age for plain JSON as well.
FIELD_TABLE(Coach, FIRESTORE_FIELD(Name, "name"), FIRESTORE_FIELD(Classes, "classes"), FIELD_AS(Age, "years"),
            FIELD(Roles), FIELD(Born), FIRESTORE_FIELD(Since, "since"), FIRESTORE_FIELD(Team, "team"),
            FIRESTORE_FIELD(Mentor, "mentor"), FIELD(Scores))

Coach FromFirestore(const char* json)
{
    return FromValue<Coach>(ParseJson(json), Binding::Firestore);
}

} // namespace

TEST(Record, JsonBindsInAnyCaseAndWritesInDeclaredOrder)
{
    // Both spellings of the role end as one entry of the set, written as its number 1. The unknown
    // key is skipped, and "b" stays before "a" in the scores.
    const auto coach = FromJsonText<Coach>(R"({"scores":{"b":1,"a":2.5},"YEARS":"31","name":"Kim","other":[1],
        "roles":["head_coach","HeadCoach"],"born":"1995-02-03T04:05:06+09:00","team":[null],
        "since":{"_seconds":1,"_nanoseconds":500000000}})");

    EXPECT_EQ(ToJson(WithoutNulls(ToValue(coach))),
              R"({"Name":"Kim","Classes":0,"years":31,"Roles":[1],"Born":"1995-02-03T04:05:06+09:00",)"
              R"("Since":{"_seconds":1,"_nanoseconds":500000000},"Team":[],"Scores":{"b":1.0,"a":2.5}})");
}

TEST(Record, JsonRefusesWhatDoesNotFitAndSaysWhere)
{
    // 3000000000 is above the 32-bit limit of 2147483647, and 1e30 is above the 64-bit one.
    for (const char* text : {R"({"years":null})", R"({"years":1.5})", R"({"years":3000000000})", R"({"classes":1e30})",
                             R"({"roles":["boss"]})", R"({"born":"soon"})", R"({"name":[]})", R"({"team":[1]})", "[]"})
        EXPECT_THROW(FromJsonText<Coach>(text), DataError) << text;

    try {
        FromJsonText<Coach>(R"({"mentor":{"years":[]}})");
        FAIL();
    } catch (const DataError& error) {
        // The path names the fields as declared, so "mentor" in the text becomes "Mentor" here.
        EXPECT_STREQ(error.what(), "Mentor: years: expected a 32-bit integer, got a list");
    }
}

TEST(Record, FirestoreBindsExactly)
{
    // "NAME" differs in case and is not bound, a null leaves the default 0, and the 5 given for a
    // time or a team member is dropped without an error.
    const Coach coach
        = FromFirestore(R"({"NAME":"x","years":3,"classes":null,"since":5,"team":[null,5,{"name":"Bo"}]})");

    EXPECT_EQ(ToJson(ToValue(coach, Binding::Firestore)),
              R"({"name":"","classes":0,"since":null,)"
              R"("team":[{"name":"Bo","classes":0,"since":null,"team":[],"mentor":{}}],"mentor":{}})");
    // Unlike the unfit values above, these throw. Even 1.0 is no integer here.
    for (const char* text : {R"({"name":1})", R"({"classes":"1"})", R"({"classes":1.0})", R"({"mentor":"x"})"})
        EXPECT_THROW(FromFirestore(text), DataError) << text;
}

TEST(Record, YamlConvertsScalarsAndRefusesUnknownKeys)
{
    EXPECT_EQ(FromYamlText<Coach>("Name: Kim\nyears: 31").Age, 31);
    EXPECT_THROW(FromYamlText<Coach>("name: Kim"), DataError);
}

TEST(EnumTable, WireStringsAreExact)
{
    EXPECT_EQ(FromWire<Role>("HEAD_COACH"), Role::HeadCoach);
    // The JSON binding takes this spelling, but FromWire does not.
    EXPECT_FALSE(FromWire<Role>("head_coach"));
    EXPECT_FALSE(FromWire<Role>(""));
    EXPECT_FALSE(ToWire(Role::None));
    EXPECT_EQ(EnumDisplayName(Role::HeadCoach), "Head Coach");
    EXPECT_EQ(EnumDisplayName(Role::None), "None");
    // A number without an entry is shown as its digits.
    EXPECT_EQ(EnumName(Role(7)), "7");
}
