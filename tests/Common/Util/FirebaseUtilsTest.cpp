/*
 * Writes a document with awkward values to Firestore, reads it back and converts it to a struct
 * through that struct's field table. Nested notes use the same table, and both ways of starting
 * the conversion must agree.
 */
#include "Common/Util/FirebaseUtils.h"
#include "Platform/Firebase/Firestore.h"
#include "Support/FirebaseTest.h"

namespace Velmora::Testing {

namespace {

struct Note {
    static FieldTable Fields();

    QString Title;
    std::optional<Timestamp> Written;
    std::optional<Timestamp> Read;
    std::vector<Note> Replies;
    QString Unnamed;
};
// FIELD gives Unnamed no Firestore key, so the stored "Unnamed" entry must not reach it.
FIELD_TABLE(Note, FIRESTORE_FIELD(Title, "title"), FIRESTORE_FIELD(Written, "written"), FIRESTORE_FIELD(Read, "read"),
            FIRESTORE_FIELD(Replies, "replies"), FIELD(Unnamed))

using FirebaseUtilsTest = FirebaseTest;

} // namespace

TEST_F(FirebaseUtilsTest, AStoredDocumentIsReadLikeAReply)
{
    using namespace Common::Util::FirebaseUtils;
    SignInAs("parent@example.com");
    Firebase::Firestore& store = *Project().GetFirestore();
    const QString path = "accounts/parent/notes/first";
    Await(store.SetDocument(path, {{"title", "Warm-up"},
                                   {"written", Timestamp{1700000000, 500}},
                                   {"read", {{"_seconds", 1}, {"_nanoseconds", 999999999}}},
                                   {"replies", ValueList{nullptr, 5, Value{{"title", "Done"}}}},
                                   {"Unnamed", "skipped"}}));
    const Value fields = Await(store.GetDocument(path)).fields;

    const Note note = FromFirebaseObjectStrKeys<Note>(fields.AsMap());
    EXPECT_EQ(note.Title, "Warm-up");
    // A native timestamp is kept as it is; the map form loses what is finer than 100 ns.
    EXPECT_EQ(note.Written, (Timestamp{1700000000, 500}));
    // 999999999 ns hold 9999999 whole steps of 100 ns, so 999999900 remain.
    EXPECT_EQ(note.Read, (Timestamp{1, 999999900}));
    // The null and the 5 in the stored list are left out, not turned into empty notes.
    ASSERT_EQ(note.Replies.size(), 1);
    EXPECT_EQ(note.Replies[0].Title, "Done");
    EXPECT_EQ(note.Unnamed, "");
    // Note has no equality of its own, so both results are turned back into values to compare
    // them.
    EXPECT_EQ(ToValue(note, Binding::Firestore), ToValue(FromFirebaseObject<Note>(fields), Binding::Firestore));
}

} // namespace Velmora::Testing
