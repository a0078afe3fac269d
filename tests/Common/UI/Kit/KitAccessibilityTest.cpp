#include "Support/SceneTest.h"

#include <QAccessible>

namespace Velmora::Testing {
namespace {

/// What Qt's bridge to the platform tells a screen reader of a control.
struct Heard {
    QAccessible::Role role = QAccessible::NoRole;
    bool checked = false;
    bool selected = false;
    bool disabled = false;

    bool operator==(const Heard&) const = default;
    friend void PrintTo(const Heard& heard, std::ostream* out)
    {
        *out << "role " << heard.role << (heard.checked ? ", checked" : "") << (heard.selected ? ", selected" : "")
             << (heard.disabled ? ", disabled" : "");
    }
};

/// The changes of state of controls that the bridge was told of, by the name of the control, and the notifications that
/// came into view.
QStringList told;

void Tell(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ValueChanged) {
        QAccessibleValueInterface* value = event->accessibleInterface()->valueInterface();
        told << (value ? "value " + value->currentValue().toString() : "no value to tell");
        return;
    }
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification) {
        told << "shown " + event->accessibleInterface()->text(QAccessible::Name);
        return;
    }
    // What a control holds, such as its label, is told of too.
    if (event->type() != QAccessible::StateChanged || !event->object()->inherits("QQuickAbstractButton"))
        return;
    const QString name = event->accessibleInterface()->text(QAccessible::Name);
    const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    if (changed.checked)
        told << name + " checked";
    if (changed.disabled)
        told << name + " disabled";
}

class KitAccessibilityTest : public SceneTest {
protected:
    void TearDown() override
    {
        if (m_listening)
            QAccessible::installUpdateHandler(m_updateHandler);
        SetReaderListening(false);
        SceneTest::TearDown();
    }

    QAccessibleInterface* InterfaceOf(const QString& name)
    {
        QQuickItem* item = Find(name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    Heard HeardOf(const QString& name)
    {
        QAccessibleInterface* heard = InterfaceOf(name);
        if (!heard)
            return {};
        const QAccessible::State state = heard->state();
        // A reader takes a check box or a radio button for something that is on or off only when Qt says so.
        const bool onOff = heard->role() == QAccessible::CheckBox || heard->role() == QAccessible::RadioButton;
        EXPECT_EQ(state.checkable != 0, onOff) << name.toStdString();
        return {heard->role(), state.checked != 0, state.selected != 0, state.disabled != 0};
    }

    /// What a reader does to turn a check box on or off.
    void Toggle(const QString& name)
    {
        QAccessibleInterface* heard = InterfaceOf(name);
        ASSERT_TRUE(heard && heard->actionInterface()) << name.toStdString();
        heard->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        Frame();
    }

    /// From now on, what the bridge is told goes to `told` instead.
    void Listen()
    {
        told.clear();
        m_updateHandler = QAccessible::installUpdateHandler(&Tell);
        m_listening = true;
    }

private:
    QAccessible::UpdateHandler m_updateHandler = nullptr;
    bool m_listening = false;
};

// Qt's button template has the bridge hear its own kind, and puts its own kind and state into `Accessible` once a
// reader comes along; and Qt 6.4 hears no item as disabled.
TEST_F(KitAccessibilityTest, ControlsAreHeardAsTheyAreDrawnBeforeAndAfterAReaderComes)
{
    Show(R"(VColumn {
        VSwitch { text: "After class"; checked: true }
        VSwitch { text: "Center news" }
        VCheckBox { text: "Can invite others"; checked: true }
        VCheckBox { text: "Youth medium"; radio: true }
        VCheckBox { text: "Youth large"; radio: true; checked: true }
        VIconButton { text: "3 stars"; iconName: "star"; accessibleRole: Accessible.CheckBox; checked: true }
        VIconButton { text: "4 stars"; iconName: "star-outline"; accessibleRole: Accessible.CheckBox }
        VTapArea { text: "Youth small"; accessibleRole: Accessible.RadioButton; checked: true }
        VButton { text: "Continue" }
        VButton { text: "Saving"; enabled: false }
        VListRow { text: "Kid"; selectable: true; selected: true }
        VTab { text: "Home"; selected: true }
        Item { enabled: false; implicitHeight: 48; VListRow { text: "Trophy Case" } }
        Item { enabled: false; implicitHeight: 48; VTab { text: "Focus" } }
    })");
    const std::pair<const char*, Heard> expected[] = {
        {"After class", {QAccessible::CheckBox, true}},
        {"Center news", {QAccessible::CheckBox}},
        {"Can invite others", {QAccessible::CheckBox, true}},
        {"Youth medium", {QAccessible::RadioButton}},
        {"Youth large", {QAccessible::RadioButton, true}},
        {"3 stars", {QAccessible::CheckBox, true}},
        {"4 stars", {QAccessible::CheckBox}},
        {"Youth small", {QAccessible::RadioButton, true}},
        {"Continue", {QAccessible::Button}},
        {"Saving", {QAccessible::Button, false, false, true}},
        {"Kid", {QAccessible::Button, false, true}},
        {"Home", {QAccessible::PageTab, false, true}},
        {"Trophy Case", {QAccessible::Button, false, false, true}},
        {"Focus", {QAccessible::PageTab, false, false, true}},
    };
    for (const bool readerCame : {false, true}) {
        if (readerCame)
            SetReaderListening(true);
        for (const auto& [name, heard] : expected)
            EXPECT_EQ(HeardOf(name), heard) << name << (readerCame ? " once a reader came" : "");
    }
}

// A reader turns a switch on by its toggle action, which Qt would otherwise carry out by setting `checked` behind the
// back of whoever acts on `toggled` or `clicked`.
TEST_F(KitAccessibilityTest, AReaderIsToldOfEachChangeAndHearsIt)
{
    auto* page = Show(R"(VColumn {
        property bool newsSaved: false
        property bool starred: false
        property bool greyed: false
        VSwitch { text: "Center news"; onToggled: parent.newsSaved = checked }
        VIconButton {
            text: "4 stars"; iconName: "star"; accessibleRole: Accessible.CheckBox; checked: parent.starred
            onClicked: parent.starred = !parent.starred
        }
        VButton { text: "Check In"; enabled: !parent.greyed }
    })");
    SetReaderListening(true);
    EXPECT_FALSE(HeardOf("Check In").disabled);
    Listen();

    Toggle("Center news");
    Toggle("4 stars");
    page->setProperty("greyed", true);
    EXPECT_TRUE(page->property("newsSaved").toBool());
    EXPECT_TRUE(page->property("starred").toBool());
    EXPECT_EQ(HeardOf("Center news"), (Heard{QAccessible::CheckBox, true}));
    EXPECT_EQ(HeardOf("4 stars"), (Heard{QAccessible::CheckBox, true}));
    EXPECT_EQ(HeardOf("Check In"), (Heard{QAccessible::Button, false, false, true}));
    page->setProperty("greyed", false);
    EXPECT_FALSE(HeardOf("Check In").disabled);
    EXPECT_EQ(told, QStringList({"Center news checked", "4 stars checked", "Check In disabled", "Check In disabled"}));
}

// Qt 6.4 offers no value for a progress bar, and reads a field's name where its text should be.
TEST_F(KitAccessibilityTest, AProgressBarOffersItsValueAndAFieldItsText)
{
    SetReaderListening(true);
    Listen();
    auto* page = Show(R"(VColumn {
        property real answered: 0
        VProgressBar { value: 0.6; Accessible.name: "Level 2" }
        VProgressBar { value: parent.answered; animated: true; Accessible.name: "Questions answered" }
        VInput { label: "E-mail"; text: "parent@example.com" }
        VInput { objectName: "secretField"; label: "Password"; echoMode: TextInput.Password; passwordCharacter: "\u25CF"; text: "secret" }
    })");
    SetReaderListening(true);
    QAccessibleInterface* bar = InterfaceOf("Level 2");
    ASSERT_TRUE(bar && bar->valueInterface());
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = bar->valueInterface();
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.6);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 1);
    value->setCurrentValue(0.1);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.6) << "a reader changed a progress bar";
    // A bar whose fill moves is heard at where it goes, not at each step.
    told.clear();
    page->setProperty("answered", 0.25);
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_EQ(told, QStringList({"value 0.25"}));

    QAccessibleInterface* field = InterfaceOf("E-mail");
    ASSERT_TRUE(field && field->textInterface());
    QAccessibleTextInterface* text = field->textInterface();
    EXPECT_EQ(text->characterCount(), 18);
    EXPECT_EQ(text->text(0, text->characterCount()), "parent@example.com");
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(3, QAccessible::WordBoundary, &start, &end), "parent");
    // Where the caret stands after typing, as a reader asks for the word and the character there.
    EXPECT_EQ(text->textAtOffset(18, QAccessible::WordBoundary, &start, &end), "");
    EXPECT_EQ(text->textBeforeOffset(18, QAccessible::WordBoundary, &start, &end), "com");
    EXPECT_EQ(std::pair(start, end), std::pair(15, 18));
    EXPECT_EQ(text->textAtOffset(18, QAccessible::CharBoundary, &start, &end), "");
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), "a");
    EXPECT_EQ(text->textAtOffset(18, QAccessible::LineBoundary, &start, &end), "parent@example.com");
    // A reader reads a text in the runs of its style.
    EXPECT_EQ(text->attributes(5, &start, &end), "");
    EXPECT_EQ(std::pair(start, end), std::pair(0, 18));

    QAccessibleTextInterface* password = InterfaceOf("secretField")->textInterface();
    EXPECT_EQ(password->text(0, password->characterCount()), QString(6, QChar(0x25CF)));
    EXPECT_EQ(field->text(QAccessible::Value), "parent@example.com");
}

// Qt 6.4 has no event to announce a text; a reader speaks a notification as it comes into view.
TEST_F(KitAccessibilityTest, AnAnnouncementComesIntoViewAtEachNewTextAndOnlyThen)
{
    auto* page = Show(R"(VColumn {
        property string status: "Next class"
        property alias card: card
        Item {
            id: card
            implicitHeight: 48
            VAnnouncement { objectName: "told"; text: parent.parent.status }
        }
    })");
    SetReaderListening(true);
    Listen();
    auto* announcement = page->findChild<QQuickItem*>("told");
    auto* card = page->property("card").value<QQuickItem*>();
    EXPECT_FALSE(announcement->isVisible()) << "the first text was told";

    page->setProperty("status", "Checked into Class");
    EXPECT_TRUE(announcement->isVisible());
    page->setProperty("status", "Check-In Queued");
    card->setVisible(false);
    card->setVisible(true);
    EXPECT_FALSE(announcement->isVisible()) << "shown again with its card";
    page->setProperty("status", "");
    page->setProperty("status", "That code didn't work");
    EXPECT_EQ(told, QStringList({"shown Checked into Class", "shown Check-In Queued", "shown That code didn't work"}));
}

TEST_F(KitAccessibilityTest, ArrowsMoveWithinAGroupAndTabStillVisitsEach)
{
    Show(R"(VColumn {
        Row {
            id: stars
            Repeater {
                model: 3
                VIconButton {
                    required property int index
                    text: (index + 1) + " stars"; iconName: "star"; arrowGroup: stars; enabled: index !== 1
                }
            }
        }
        VButton { text: "Submit" }
        Row { id: tabs; VTab { text: "Home"; arrowGroup: tabs } VTab { text: "Menu"; arrowGroup: tabs } }
    })");
    const auto focused = [this] {
        QQuickItem* item = Window()->activeFocusItem();
        return item ? QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name) : QString();
    };
    Find("1 stars")->forceActiveFocus(Qt::TabFocusReason);
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Right, "3 stars"}, {Qt::Key_Right, "1 stars"}, {Qt::Key_Left, "3 stars"}, {Qt::Key_Up, "1 stars"},
        {Qt::Key_Tab, "3 stars"},   {Qt::Key_Tab, "Submit"},    {Qt::Key_Down, "Submit"},  {Qt::Key_Tab, "Home"},
        {Qt::Key_Left, "Menu"},     {Qt::Key_Down, "Home"},
    };
    for (const auto& [key, to] : steps) {
        Key(key);
        EXPECT_EQ(focused(), to) << "after " << QKeySequence(key).toString().toStdString();
    }
}

} // namespace
} // namespace Velmora::Testing
