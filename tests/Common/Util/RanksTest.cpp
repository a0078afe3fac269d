/*
 * Follows ranks from the CMS reply to the lookups that use them. A scripted server hands out
 * linked nodes page by page and records each cursor, which shows how the retriever pages, retries
 * and gives up. Other tests feed nodes straight to the conversion, to see how it follows links and
 * where it stops, then query the lookups on a small sample list and check the bundled colours and
 * images.
 */
#include "Common/Config/RankConfig.h"
#include "Common/Model/CommonConfig.h"
#include "Common/Util/RanksRetriever.h"
#include "Platform/Data/Json.h"
#include "Support/SampleRanks.h"
#include "Support/ScriptedServer.h"
#include "Support/TestBase.h"

using namespace Velmora;
using namespace Velmora::Common::Model;
using namespace Velmora::Common::Util;

namespace {

class Ranks : public Testing::TestBase {
protected:
    /// Asks a CMS of 250 linked nodes, five to a rank, whose second page fails that many times.
    CmsResult<std::optional<RankList>> Fetch(int failures, const QString& activeSet = "main")
    {
        // Answer counts `failures` down through this reference, so the count carries over from one
        // request to the next.
        cms.answer = [&](const Testing::ScriptedServer::Request& request) {
            return Testing::ScriptedServer::Reply{ToJson(Answer(ParseJson(request.body), failures))};
        };
        // Any key but the endpoint's gets the name of the active set.
        RanksRetriever retriever([&](const QString& key) {
            return key == CommonConfig::HygraphEndpoint ? cms.Url().toString() : activeSet;
        });
        return Await(retriever.GetRanks());
    }

    Value Answer(const Value& request, int& failures)
    {
        // The names differ only in case. Taking "Main" for "main" would start the chain at node
        // 200 instead of 1.
        const auto set = [](const char* name, const char* start) {
            return Value{{"humanReadableId", name}, {"startingRankLevel", {{"id", start}}}};
        };
        if (request["query"].AsString().contains("rankLevelSets"))
            return {{"data", {{"rankLevelSets", ValueList{set("Main", "200"), set("main", "1")}}}}};

        const int after = request["variables"]["id"].AsString().toInt();
        cursors.append(after);
        // The cursor is tested first, so only requests for the second page use up failures.
        if (after == 100 && failures-- > 0)
            return {{"errors", ValueList{Value{{"message", "busy"}}}}};
        ValueList nodes;
        // Ids run from 1 to 250: after 200 come the last 50, and after 250 an empty page. Id 250
        // gets rank 249 / 5 = 49 and level 249 % 5 + 1 = 5.
        for (int id = after + 1; id <= std::min(after + 100, 250); ++id) {
            nodes.append({{"id", QString::number(id)},
                          {"rank", QString("rank %1").arg((id - 1) / 5)},
                          {"level", (id - 1) % 5 + 1},
                          {"progressToNext", 8},
                          {"nextRankLevel", id < 250 ? Value{{"id", QString::number(id + 1)}} : Value()}});
        }
        return {{"data", {{"rankLevels", nodes}}}};
    }

    Testing::ScriptedServer cms;
    QList<int> cursors;
};

RankLevel Node(const QString& id, const QString& rank, int level, const QString& next)
{
    return {.Id = id, .Rank = rank, .Level = level, .nextRankLevel = RankLevelLink{next}};
}

} // namespace

TEST_F(Ranks, AreReadInPagesAndAPageThatRecoversLosesNothing)
{
    const auto [ranks, errors] = Fetch(2);

    // The page after 100 fails twice and arrives on the third try. The short page after 200 does
    // not end the reading; the empty one after 250 does.
    EXPECT_EQ(cursors, (QList{0, 100, 100, 100, 200, 250}));
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_EQ(ranks.value().size(), 50U);
    EXPECT_EQ(ranks->back()->DisplayName, "Rank 49");
    // Five levels of 8 classes each.
    EXPECT_EQ(RankUtils::GetTotalClassesInRank(ranks->back()), 40);
}

TEST_F(Ranks, APageIsGivenUpAfterThreeTries)
{
    const auto [ranks, errors] = Fetch(1000);

    EXPECT_EQ(cursors, (QList{0, 100, 100, 100}));
    // The first page did arrive, but a partial list is not handed out.
    EXPECT_FALSE(ranks);
    EXPECT_TRUE(errors.contains("busy"));
}

TEST_F(Ranks, WithoutTheActiveSetThereAreNeitherRanksNorErrors)
{
    // Set names are compared with their case, so "MAIN" matches neither "Main" nor "main".
    const auto [ranks, errors] = Fetch(0, "MAIN");

    EXPECT_FALSE(ranks);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(Logged("startingId cannot be null or empty!"));
}

TEST_F(Ranks, ABrokenLinkEndsTheChainAndKeepsWhatCameBefore)
{
    // Each link is given to "c", the last node of a -> b -> c: to an unknown id, to itself, or
    // back to the start.
    const std::pair<const char*, const char*> links[]
        = {{"x", "doesn't exist"}, {"c", "can not point to itself"}, {"a", "Detected circular reference"}};
    for (const auto& [link, logged] : links) {
        RankLevelsResponse chain;
        // The nodes are listed out of order, as only the links decide the sequence. "c" returns to
        // the rank of "a" after "b", and its level must join that rank instead of opening a third.
        chain.RankLevels = {Node("c", "dark RED", 2, link), Node("a", "dark RED", 1, "b"), Node("b", "bLUE", 1, "c")};
        const RankList ranks = chain.ConvertToRankList("a").value();

        ASSERT_EQ(ranks.size(), 2U);
        EXPECT_EQ(ranks[0]->DisplayName + '/' + ranks[1]->DisplayName, "Dark RED/Blue");
        EXPECT_EQ(ranks[0]->Levels, (std::vector<Level>{{0, 1}, {0, 2}}));
        EXPECT_TRUE(Logged(logged)) << logged;
    }
}

TEST_F(Ranks, AChainIsCutAtItsCapAndRefusesRepeatedIds)
{
    RankLevelsResponse chain;
    // This makes one node more than the cap, and the last one links to an id that is not there.
    for (int id = 0; id <= RankLevelsResponse::MaxNodes; ++id)
        chain.RankLevels.push_back(Node(QString::number(id), "a", id, QString::number(id + 1)));

    // Starting at "1" leaves exactly 10,000 nodes, which is still within the cap; starting at "0"
    // gives 10,001, and the last is cut off.
    EXPECT_EQ(chain.ConvertToRankList("1")->front()->Levels.size(), 10'000U);
    // Has to be checked before the next conversion, which does log the cap.
    EXPECT_FALSE(Logged("max cap"));
    EXPECT_EQ(chain.ConvertToRankList("0")->front()->Levels.size(), 10'000U);
    EXPECT_TRUE(Logged("max cap of 10000"));

    chain.RankLevels.push_back(chain.RankLevels.front());
    EXPECT_THROW(chain.ConvertToRankList("0"), DataError);
}

TEST_F(Ranks, LookupsKnowTheOrderAndFallBackToTheStart)
{
    // Has to come before the sample ranks are set: with no ranks there is no starting rank to fall
    // back to.
    EXPECT_EQ(RankUtils::GetRankFromString("white"), nullptr);
    Testing::UseSampleRanks();
    const RankPtr white = RankUtils::GetStartingRank();
    const RankPtr yellow = RankUtils::GetRankFromString("YELLOW");
    const auto stranger = std::make_shared<Rank>("mauve");

    EXPECT_EQ(RankUtils::GetNextRank(white), yellow);
    EXPECT_EQ(RankUtils::GetNextRank(yellow), nullptr);
    EXPECT_EQ(RankUtils::GetPreviousRank(white), nullptr);
    // For a rank outside the list the previous one is the last of the list, yet it does not count
    // as the highest.
    EXPECT_EQ(RankUtils::GetPreviousRank(stranger), yellow);
    EXPECT_TRUE(RankUtils::IsMaxRank(yellow));
    EXPECT_FALSE(RankUtils::IsMaxRank(stranger));
    EXPECT_EQ(RankUtils::GetRankFromString("mauve"), white);
    EXPECT_TRUE(Logged("Couldn't find rank mauve, returning starting rank"));
}

TEST_F(Ranks, EveryBundledLookIsComplete)
{
    const auto& config = Common::Config::RankConfig::Default();

    ASSERT_EQ(config.RankOrder().size(), 16);
    for (const auto& [name, entry] : config.entries) {
        EXPECT_TRUE(entry.rankColor.isValid() && entry.rankColorSecondary.isValid()) << name.toStdString();
        // A leading ':' makes Qt look the path up among the resources built into the program.
        EXPECT_TRUE(QFile::exists(':' + entry.rankBadge.source.path())
                    && QFile::exists(':' + entry.rankSash.source.path()));
    }
    EXPECT_EQ(config.GetNameOfRank(std::make_shared<Rank>("GOLD")), "Gold");
    EXPECT_FALSE(config.GetSecondaryRankColorForRank(nullptr));
}
