#include "Platform/Environment/Environment.h"

#include "Platform/Device/Files.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {

using EnvironmentTest = TestBase;

TEST_F(EnvironmentTest, ReadsNestedSettingsAndBuildsAddresses)
{
    const QString path = HomePath() + "/environment.json";
    Files::Write(path, R"({"environment": "Dev", "storage": {"url": "https://example.com/v0/"}})");
    Environment::Load(path);

    EXPECT_EQ(Environment::Text("environment"), "Dev");
    EXPECT_EQ(Environment::Url("storage.url", "/o/a%2Fb?alt=media").toEncoded(),
              "https://example.com/v0/o/a%2Fb?alt=media");
    EXPECT_TRUE(Environment::Url("storage.missing", "/o").isEmpty());
}

TEST_F(EnvironmentTest, RefusesAnUnusableFileInOneLineThatNamesIt)
{
    const QString path = HomePath() + "/environment.json";
    const auto refusal = testing::ThrowsMessage<std::runtime_error>(
        testing::AllOf(testing::HasSubstr("environment.json"), testing::Not(testing::HasSubstr("\n"))));
    EXPECT_THAT([&] { Environment::Load(path); }, refusal);
    for (const char* content : {"{\n\"environment\": ", "[]", R"({"environment": "Staging"})"}) {
        Files::Write(path, content);
        EXPECT_THAT([&] { Environment::Load(path); }, refusal) << content;
    }
    EXPECT_FALSE(Environment::IsLoaded());
}

} // namespace Velmora::Testing
