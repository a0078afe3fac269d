/*
 * Checks how the settings file is read, validated and turned into addresses. Each test writes a
 * file into its home folder and passes it to Environment::Load, which either puts the settings in
 * force or throws one line that names the file. The settings of the local backend serve as the
 * valid base: a case changes one thing in them, so that the reported problem can only come from
 * that change.
 */
#include "Platform/Environment/Environment.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {

using EnvironmentTest = TestBase;

TEST_F(EnvironmentTest, ReadsNestedSettingsAndBuildsAddresses)
{
    const QString path = HomePath() + "/environment.json";
    Value settings = Backend().EnvironmentSettings();
    settings.Set("environment", "Dev");
    settings.Set("storage", {{"url", "https://example.com/v0/"}});
    Files::Write(path, ToJson(settings));
    Environment::Load(path);

    EXPECT_EQ(Environment::Text("environment"), "Dev");
    // The base ends in a slash and the suffix begins with one, yet the result has a single slash.
    // The %2F stays encoded, since decoding it would split one path segment into two.
    EXPECT_EQ(Environment::Url("storage.url", "/o/a%2Fb?alt=media").toEncoded(),
              "https://example.com/v0/o/a%2Fb?alt=media");
    EXPECT_TRUE(Environment::Url("storage.missing", "/o").isEmpty());
    EXPECT_TRUE(Environment::Text("memberApp.androidUrl").isEmpty());
}

TEST_F(EnvironmentTest, RefusesAnUnusableFileInOneLineThatNamesIt)
{
    const QString path = HomePath() + "/environment.json";
    const auto refusal = [&](const char* problem) {
        return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr("environment.json"),
                                                                         testing::HasSubstr(problem),
                                                                         testing::Not(testing::HasSubstr("\n"))));
    };
    EXPECT_THAT([&] { Environment::Load(path); }, refusal("no such file"));
    // The first content breaks off in its second line, the next is no object, and the last names
    // an unknown environment.
    for (const char* content : {"{\n\"environment\": ", "[]", R"({"environment": "Staging"})"}) {
        Files::Write(path, content);
        EXPECT_THAT([&] { Environment::Load(path); }, refusal("")) << content;
    }
    // Has to be checked before Backend() is called below, which brings its own settings into
    // force.
    EXPECT_FALSE(Environment::IsLoaded());

    // From here on the settings are the local backend's, and a refused file leaves them as they were.
    const Value whole = Backend().EnvironmentSettings();
    // Returns a copy of the valid settings with one change. A plain key is set directly;
    // "vimeo.marker" would replace only "marker" within "vimeo" and keep its neighbours. A third
    // part of a key would be ignored.
    const auto with = [&](const QString& key, const Value& value) {
        Value settings = whole;
        const QStringList keys = key.split('.');
        keys.size() == 1 ? settings.Set(key, value)
                         : settings.Set(keys[0], LocalBackend::With(settings[keys[0]], {{keys[1], value}}));
        return settings;
    };
    // The first case leaves out nearly everything, and the message still names one setting only.
    // The host localhost.example.com merely begins like loopback, so comparing the start of a host
    // would let it through.
    const std::pair<Value, const char*> cases[] = {
        {Value{{"environment", "Local"}}, R"("firebase.apiKey" is missing)"},
        {with("gatewayUrl", 5), R"("gatewayUrl" must be a text)"},
        {with("gatewayUrl", ""), R"("gatewayUrl" is empty)"},
        {with("vimeo", Value{{"apiUrl", "https://api.example.com"}}), R"("vimeo.marker" is missing)"},
        {with("firebase.endpoints", Value()), R"("firebase.endpoints.auth" is missing)"},
        {with("crashReportUrl", "ftp://reports.example.com"), R"("crashReportUrl" must be an http or https address)"},
        {with("memberApp", Value{{"androidUrl", true}}), R"("memberApp.androidUrl" must be a text)"},
        // Every address, the optional ones too; the local backend's own are on loopback.
        {with("crashReportUrl", "http://localhost.example.com/json"),
         R"("crashReportUrl" must be https: plain http is accepted on loopback only)"},
    };
    for (const auto& [settings, problem] : cases) {
        Files::Write(path, ToJson(settings));
        EXPECT_THAT([&] { Environment::Load(path); }, refusal(problem)) << problem;
    }
    // Two MiB of spaces are no valid JSON either, but the complaint has to be about the size.
    Files::Write(path, QByteArray(2 << 20, ' '));
    EXPECT_THAT([&] { Environment::Load(path); }, refusal("larger than"));
    // Compares with the settings from before all the refused files, so a partly applied one would
    // show.
    EXPECT_EQ(Environment::Settings(), whole);

    // The optional settings may be left out, and the store links given.
    Value optional = with("memberApp", Value{{"androidUrl", "https://store.example.com/member"}});
    for (const char* key : {"crashReportUrl", "mixpanelUrl", "mixpanelToken", "webServiceHeaderName", "youtubeUrl"})
        optional.Remove(key);
    Files::Write(path, ToJson(optional));
    Environment::Load(path);
    EXPECT_EQ(Environment::Text("memberApp.androidUrl"), "https://store.example.com/member");
}

} // namespace Velmora::Testing
