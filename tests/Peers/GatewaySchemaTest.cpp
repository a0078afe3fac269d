/*
 * Sends each of the app's GraphQL operations to a separate validating server and expects no
 * errors.
 */
#include "Platform/Net/GraphQLClient.h"
#include "QEV/Util/GraphQlQueries.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {

using GatewaySchemaTest = TestBase;

TEST_F(GatewaySchemaTest, TheReferenceEngineAcceptsEveryOperation)
{
    if (!qEnvironmentVariableIsSet("VELMORA_PEERS_URL"))
        GTEST_SKIP() << "Runs under scripts/test --peers";

    const GraphQLClient validator(qEnvironmentVariable("VELMORA_PEERS_URL") + "/validate");
    // A wrong query must fail first, or a validator that accepts everything would go unnoticed.
    EXPECT_THAT(Await(validator.Send("{ programs { nothing } }")).errors, testing::SizeIs(1));
    for (const auto& [name, text] : QEV::Util::GraphQlQueries::All())
        EXPECT_EQ(Await(validator.Send(text)).errors, QStringList()) << name;
}

} // namespace Velmora::Testing
