/*
 * Checks the engine's element classes through their public calls: change signals, button and check
 * box presses, lookup by path, warnings and line counts. Each test builds its own elements on the
 * stack, parents before children, so that children are destroyed first. Only the warning test uses
 * state that outlives it, a static message list which a temporary Qt handler fills.
 */
#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/label.h"
#include "engine/rich_label.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace engine;

TEST(Elements, SignalsFireOnlyOnRealChange) {
    Label label("Caption");
    QSignalSpy text(&label, &Label::textChanged);
    QSignalSpy pos(&label, &Control::positionChanged);
    label.setText("Gold");
    label.setText("Gold");
    label.setPosition({10, 20});
    label.setPosition({10, 20});
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(pos.count(), 1);
}

TEST(Elements, ProgramPressRunsWhileDisabledPlayerPressDoesNot) {
    Button b("GrindButton");
    int presses = 0;
    QObject::connect(&b, &Button::pressed, [&] { ++presses; });
    b.setDisabled(true);
    // The tally runs 0, 1, 2, 2: click() is refused while the button is disabled or hidden,
    // whereas press() goes through while it is disabled.
    b.click();
    EXPECT_EQ(presses, 0);
    b.press();
    EXPECT_EQ(presses, 1);
    b.setDisabled(false);
    b.click();
    EXPECT_EQ(presses, 2);
    b.hide();
    b.click();
    EXPECT_EQ(presses, 2);
}

TEST(Elements, CheckBoxTogglesOnClickAndOnProgramChange) {
    CheckBox box("GearUpgradeVib");
    QList<bool> seen;
    QObject::connect(&box, &Button::toggled, [&](bool on) { seen.append(on); });
    box.click();
    box.setChecked(true); // no change, no signal
    box.setChecked(false);
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST(Elements, PathLookupWalksChildNames) {
    Node root("Main");
    Node canvas("Canvas", &root);
    Node store("Store", &canvas);
    RichLabel callout("KeyCallout", &store);
    EXPECT_EQ(root.find<RichLabel>("Canvas/Store/KeyCallout"), &callout);
    EXPECT_EQ(root.find("Canvas/Nope"), nullptr);
    EXPECT_EQ(root.find<Button>("Canvas/Store/KeyCallout"), nullptr);
    // The path leaves out the root's own name, so the result can be handed back to root.find as it
    // is.
    EXPECT_EQ(callout.path(), "Canvas/Store/KeyCallout");
}

namespace {
// The warnings raised while it lives, kept from the test's fail-on-warning handler.
class CapturedWarnings {
public:
    // Qt takes a plain function pointer, so the handler and its list are static. The handler it
    // replaces must be remembered for the destructor to put back.
    CapturedWarnings() { previous_ = qInstallMessageHandler(&CapturedWarnings::keep); }
    ~CapturedWarnings() { qInstallMessageHandler(previous_); }
    static inline QStringList messages;

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        messages.append(message);
    }
    QtMessageHandler previous_;
};
} // namespace

// A required element that is missing, or of another type, is said aloud; find stays quiet.
TEST(Elements, RequireWarnsOnAMissOrAWrongType) {
    Node root("Main");
    Node canvas("Canvas", &root);
    RichLabel callout("KeyCallout", &canvas);
    // The static list outlives a capture, so messages from an earlier one would spoil the count
    // below.
    CapturedWarnings::messages.clear();
    {
        CapturedWarnings capture;
        EXPECT_EQ(root.require<RichLabel>("Canvas/KeyCallout"), &callout);
        EXPECT_EQ(canvas.find<Button>("Nope"), nullptr);
        EXPECT_EQ(canvas.require<Button>("Nope"), nullptr);
        EXPECT_EQ(root.require<Button>("Canvas/KeyCallout"), nullptr);
    }
    // Of the four lookups only the two failed require calls speak; the failed find adds nothing.
    ASSERT_EQ(CapturedWarnings::messages.size(), 2);
    EXPECT_EQ(CapturedWarnings::messages[0],
              "Canvas: no element at \"Nope\" (wanted: engine::Button)");
    EXPECT_EQ(CapturedWarnings::messages[1],
              "Main: the element at \"Canvas/KeyCallout\" is of type engine::RichLabel (wanted: "
              "engine::Button)");
}

TEST(Elements, RichLabelCountsLinesAcrossAppends) {
    RichLabel log("LootLog");
    log.setText("Welcome");
    for (int i = 0; i < 5; ++i)
        log.appendText("\n[color=red]line");
    // One line from setText plus five line breaks makes 6; the unclosed colour tags add none.
    EXPECT_EQ(log.lineCount(), 6);
    log.setText("a\nb");
    EXPECT_EQ(log.lineCount(), 2);
}
