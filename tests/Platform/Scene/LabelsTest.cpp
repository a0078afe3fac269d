#include "Platform/Scene/Text/Labels.h"

#include "Platform/Core/Format.h"
#include "Platform/Scene/Accessibility.h"
#include "Support/Growth.h"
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
    // Set into a sentence, it keeps the marks that hold its direction to itself.
    const QString name = "<יעל>";
    EXPECT_EQ(Labels::ToPlainText("Step 1 - " + Labels::Isolate(Labels::Escape(name)) + "."),
              QString("Step 1 - ") + QChar(0x2068) + name + QChar(0x2069) + ".");
}

// The marks cost a fallback font wherever they are drawn, so only text that would otherwise move the sentence gets
// them.
TEST_F(LabelsTest, OnlyTextThatCouldTurnASentenceAroundIsIsolated)
{
    const std::pair<QString, bool> cases[] = {
        {"", false},
        {"Mia", false},
        {"Zoë O'Brien-Ng 2", false},
        {"12:30 · Blue", false},
        {QString::fromUcs4(U"\U0001F600 Mia"), false}, // outside the first plane, and left to right
        {"يوسف", true},
        {"Mia יעל", true}, // a right-to-left letter after the first
        {"Level ٢", true}, // an Arabic digit
        {QString::fromUcs4(U"\U0001E900\U0001E901"), true}, // a right-to-left script outside the first plane
        {QString("Mia") + QChar(0x202E), true}, // an override left open
        {QString(QChar(0x2069)) + "Mia", true}, // an isolate closed that the sentence opened
    };
    for (const auto& [text, isolated] : cases) {
        const QString result = Labels::Isolate(text);
        EXPECT_EQ(result, isolated ? QChar(0x2068) + text + QChar(0x2069) : text) << text.toStdString();
        EXPECT_EQ(Labels::ToAccessibleName(result), Labels::ToAccessibleName(text)) << text.toStdString();
    }
}

TEST_F(LabelsTest, AScreenReaderGetsAnIsolatedNameWithoutItsMarks)
{
    const QString sentence = "How was %1's class?";
    const QString shown = sentence.arg(Labels::Isolate("يوسف"));
    ASSERT_NE(shown, sentence.arg("يوسف"));
    auto* column = Show(Format(R"(Column {{
        VLabel {{ text: "{0}" }}
        VRichLabel {{ taggedText: "<b>{0}</b>" }}
        VTapArea {{ text: "{0}"; width: 48; height: 48 }}
    }})",
                               shown));
    for (QQuickItem* item : column->childItems()) {
        EXPECT_TRUE(item->property("text").toString().contains(QChar(0x2068))) << item->metaObject()->className();
        EXPECT_EQ(AccessibleOf(item)->property("name").toString(), sentence.arg("يوسف"))
            << item->metaObject()->className();
    }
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

// Server texts may open tags without ever closing them; each must cost the same however many came before it.
TEST_F(LabelsTest, TagsLeftOpenCostNoMoreEachTheMoreThereAre)
{
    for (const char* unit : {"<b>x", "<i><u>x", "<color=#102030>x", "<indent=1>x", "x</b>"}) {
        const double growth = CostPerUnitGrowth(
            [&](int units) {
                const QString tagged = QString(unit).repeated(units);
                EXPECT_EQ(Labels::ToPlainText(tagged).count('x'), units);
                EXPECT_FALSE(Labels::ToRichText(tagged, 15).isEmpty());
            },
            1'000, 8'000);
        EXPECT_LT(growth, 3) << unit << " " << growth;
    }
    const QString endless = QString("<b>x").repeated(100'000);
    EXPECT_LT(Labels::ToPlainText(endless).size(), endless.size());
    EXPECT_TRUE(Logged("was cut"));
}

} // namespace Velmora::Testing
