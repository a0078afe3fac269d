#include "Platform/Scene/Text/Labels.h"

#include "Platform/Core/Format.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedServer.h"

namespace Velmora::Testing {

using LabelsTest = SceneTest;

TEST_F(LabelsTest, KnownTagsStyleAndOthersStayAsWritten)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Mia</b> & <color=#FF0000>Leo</color><br>ran", "Mia & Leo\nran"},
        {"1 < 2 > 0, <a href=x>link</a>", "1 < 2 > 0, <a href=x>link</a>"},
        {"<color=red;background:url(x)>a", "<color=red;background:url(x)>a"},
        {"4<sprite=\"30 to 5\" index=0>30", "4:30 to 5:30"},
    };
    for (const auto& [tagged, plain] : cases)
        EXPECT_EQ(Labels::ToPlainText(tagged), plain);
    EXPECT_EQ(Labels::ToRichText("<b>one\ntwo</b> three", 15).count("<b>"), 2);
}

TEST_F(LabelsTest, EscapedTextComesOutUnchanged)
{
    for (const char* text : {"<b>Mia</b><br>", "<noparse><</noparse>", "</noparse><i>", "&lt; %1"})
        EXPECT_EQ(Labels::ToPlainText("<b>" + Labels::Escape(text) + "</b>"), text);
}

TEST_F(LabelsTest, AnImageTagFetchesNothing)
{
    ScriptedServer server;
    const QString tag = "<img src='" + server.Url("/spy.png").toString() + "'>";
    Show(Format(R"(Column {{ VLabel {{ text: "{0}" }} VRichLabel {{ taggedText: "{0}" }} }})", tag));
    Advance(0.5);
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(FindAll(tag).size(), 2);
}

} // namespace Velmora::Testing
