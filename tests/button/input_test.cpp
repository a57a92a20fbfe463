/*
 * Drives a ctlButton with scripted mouse moves, presses, releases, leave events, timer ticks,
 * focus changes and key presses. It checks the resulting face state (1 after a hover and 2 while
 * pressed, in these tables), the Click and KeyDown signals, and whether the pointer poll is
 * running. Scripts are lists of Steps executed by run(). run() either sends real Qt events or sets
 * the fixture's pointerOverButton flag and calls the button's timer handler directly, so each tick
 * sees the pointer where the step says. Drag tables also run against a QPushButton to compare the
 * signal sequences.
 */
#include "button/ctlbutton_p.h"
#include "buttontesting.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One thing that happens to the button. Positions are in pixels; 100 × 30 pixels is
// 1500 × 450 twips.
struct Step {
    // Which event a step produces. The default mouse button is the left one, and the default
    // position (50, 15) is the centre of the 100 × 30 button.
    enum Kind { Move, Press, Release, TickOver, TickElsewhere, Leave } kind;
    Qt::MouseButton mouse = Qt::LeftButton;
    QPointF at = {50, 15};
};

Step move()
{
    // Only the kind is given; the left button and the centre position come from the member
    // defaults.
    return {Step::Move};
}
Step press(Qt::MouseButton b = Qt::LeftButton)
{
    return {Step::Press, b};
}
// A release defaults to the left button at the centre, which is a release that clicks.
Step release(QPointF at = {50, 15}, Qt::MouseButton b = Qt::LeftButton)
{
    return {Step::Release, b, at};
}
Step tickOver()
{
    return {Step::TickOver};
}
Step tickElsewhere()
{
    return {Step::TickElsewhere};
}
Step leave()
{
    return {Step::Leave};
}

void sendMouse(ctlButton& button, QEvent::Type type, Qt::MouseButton which, QPointF at)
{
    // A press reports its own button as held. Moves and releases report no buttons held, just as
    // after a release, so a move never looks like a drag to the button.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(which) : Qt::NoButton;
    QMouseEvent event(type, at, button.mapToGlobal(at), which, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
}

void run(ButtonFixture& f, const Step& step)
{
    switch (step.kind) {
    case Step::Move: sendMouse(f.button, QEvent::MouseMove, Qt::NoButton, step.at); break;
    case Step::Press: sendMouse(f.button, QEvent::MouseButtonPress, step.mouse, step.at); break;
    case Step::Release: sendMouse(f.button, QEvent::MouseButtonRelease, step.mouse, step.at); break;
    // The flag is set before the handler runs, because the tick decides between keeping and ending
    // the hover from where the fixture says the pointer is.
    case Step::TickOver:
        f.pointerOverButton = true;
        ctlButtonPrivate::of(f.button).tmr_focus_Timer();
        break;
    case Step::TickElsewhere:
        f.pointerOverButton = false;
        ctlButtonPrivate::of(f.button).tmr_focus_Timer();
        break;
    // The braces give the local QEvent its own scope inside the switch.
    case Step::Leave: {
        f.pointerOverButton = false;
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&f.button, &event);
        break;
    }
    }
}

// One script and its expected outcome: the face state after the last step, the number of Click
// signals, and whether the button is still polling.
struct TransitionCase {
    const char* what;
    bool toolbarMode;
    std::vector<Step> steps;
    int faceState;
    int clicks;
    bool polling;
};

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, FollowThePointer)
{
    const TransitionCase& c = GetParam();
    ButtonFixture f;
    // The poll of the platforms that report no pointer crossing.
    ctlButtonPrivate::of(f.button).pointerWatch->setMeans(PointerWatch::Means::Poll);
    f.button.setToolbarMode(c.toolbarMode);
    int clicks = 0;
    QObject::connect(&f.button, &ctlButton::Click, [&] { ++clicks; });
    for (const Step& step : c.steps)
        run(f, step);
    EXPECT_EQ(f.button.FaceState(), c.faceState);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(ctlButtonPrivate::of(f.button).isPolling(), c.polling);
}

// Worked examples: releasing at (150, 15) is outside the 100-wide button, so the face stays 2 with
// no click until a tick elsewhere drops it to 0. Releases on the edges at x = 0, y = 0 and x = 100
// also keep the press without clicking, while (0.5, 0.5) clicks. The release hit rectangle
// therefore excludes its edge lines. A right press alone never changes the face.
INSTANTIATE_TEST_SUITE_P(
    Table, Transitions,
    ::testing::Values(
        TransitionCase{"move hovers", false, {move()}, 1, 0, true},
        TransitionCase{
            "hover survives a tick over the button", false, {move(), tickOver()}, 1, 0, true},
        TransitionCase{
            "hover ends on a tick elsewhere", false, {move(), tickElsewhere()}, 0, 0, false},
        TransitionCase{"left press", false, {move(), press()}, 2, 0, false},
        TransitionCase{"press without hover first", false, {press()}, 2, 0, false},
        TransitionCase{"release inside clicks", false, {move(), press(), release()}, 1, 1, true},
        TransitionCase{"release outside keeps pressed",
                       false,
                       {move(), press(), release({150, 15})},
                       2,
                       0,
                       true},
        TransitionCase{"release outside then tick elsewhere",
                       false,
                       {move(), press(), release({150, 15}), tickElsewhere()},
                       0,
                       0,
                       false},
        TransitionCase{"release on the left edge", false, {press(), release({0, 15})}, 2, 0, true},
        TransitionCase{"release on the top edge", false, {press(), release({50, 0})}, 2, 0, true},
        TransitionCase{"release on the left edge stays pressed while over",
                       false,
                       {press(), release({0, 15}), tickOver()},
                       2,
                       0,
                       true},
        TransitionCase{
            "release just inside the corner", false, {press(), release({0.5, 0.5})}, 1, 1, true},
        TransitionCase{
            "release on the right edge", false, {press(), release({100, 15})}, 2, 0, true},
        TransitionCase{"right press changes nothing", false, {press(Qt::RightButton)}, 0, 0, false},
        TransitionCase{
            "right press while hovering", false, {move(), press(Qt::RightButton)}, 1, 0, true},
        TransitionCase{"right release after a left press",
                       false,
                       {press(), release({50, 15}, Qt::RightButton)},
                       2,
                       0,
                       true},
        TransitionCase{"move while pressed", false, {press(), move()}, 2, 0, false},
        TransitionCase{
            "toolbar mode ignores the pointer", true, {move(), press(), release()}, 0, 0, false}),
    [](const auto& p) { return caseName(p.param.what); });

// Where Qt reports the pointer's leaving, the hover face ends on that report, and no
// poll runs while the pointer rests on the button.
struct LeaveCase {
    // Like TransitionCase, except that watching records whether the pointer watch is still active
    // instead of whether a poll runs.
    const char* what;
    std::vector<Step> steps;
    int faceState;
    int clicks;
    bool watching;
};

class LeaveEvents : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveEvents, EndTheHoverWithoutAPoll)
{
    const LeaveCase& c = GetParam();
    ButtonFixture f;
    // Selects leave-event watching, so the hover is ended only by the Leave steps and never by a
    // tick.
    ctlButtonPrivate::of(f.button).pointerWatch->setMeans(PointerWatch::Means::LeaveEvents);
    int clicks = 0;
    QObject::connect(&f.button, &ctlButton::Click, [&] { ++clicks; });
    for (const Step& step : c.steps)
        run(f, step);
    EXPECT_EQ(f.button.FaceState(), c.faceState);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(ctlButtonPrivate::of(f.button).pointerWatch->isWatching(), c.watching);
    // Under this means no row may start the poll, whatever state the face ends in.
    EXPECT_FALSE(ctlButtonPrivate::of(f.button).isPolling());
}

// In "a leaving while pressed is no release", the Leave arrives during the press: the face stays
// 2, no Click is emitted and the watch stops. In "release outside", the Leave that follows the
// release is what brings the face back to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaveEvents,
    ::testing::Values(
        LeaveCase{"move hovers", {move()}, 1, 0, true},
        LeaveCase{"leaving ends the hover", {move(), leave()}, 0, 0, false},
        LeaveCase{"hover again after leaving", {move(), leave(), move()}, 1, 0, true},
        LeaveCase{"click then leave", {move(), press(), release(), leave()}, 0, 1, false},
        LeaveCase{"release outside, then the leaving held back by the press",
                  {move(), press(), release({150, 15}), leave()},
                  0,
                  0,
                  false},
        LeaveCase{"release on the edge stays pressed until leaving",
                  {press(), release({0, 15})},
                  2,
                  0,
                  true},
        LeaveCase{
            "a leaving while pressed is no release", {move(), press(), leave()}, 2, 0, false}),
    [](const auto& p) { return caseName(p.param.what); });

// The pointer as the platform moves it, through the window system's crossing events: the
// hover face ends as the pointer leaves the window, with no poll.
TEST(PointerCrossings, EndTheHoverAsThePointerLeavesTheWindow)
{
    // A real, shown window, so the pointer is moved by the platform and the button sees real
    // crossing events instead of synthetic ones.
    QWidget window;
    auto* button = new ctlButton(&window);
    button->setGeometry(10, 10, 100, 30);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Two rounds of event processing, so that events posted while the first round is handled are
    // also delivered before the checks.
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    QCursor::setPos(window.mapToGlobal(button->geometry().center()));
    settle();
    // An assert, so that the later checks are skipped if the hover never began.
    ASSERT_EQ(button->FaceState(), 1);
    EXPECT_FALSE(ctlButtonPrivate::of(*button).isPolling());
    QCursor::setPos(window.mapToGlobal(QPoint(150, 80)));
    settle();
    EXPECT_EQ(button->FaceState(), 0) << "left for the window's background";
    // Hovers again first, so that the last check measures leaving the window itself rather than a
    // face that was already normal.
    QCursor::setPos(window.mapToGlobal(button->geometry().center()));
    settle();
    // A point far outside the window on every side.
    QCursor::setPos(window.mapToGlobal(QPoint(-300, -300)));
    settle();
    EXPECT_EQ(button->FaceState(), 0) << "left the window";
}

// The press runs pending timers and posted events first (its busy guard), so that the
// queued receivers of one click run before the next press is drawn, as they came.
TEST(QuickClicks, QueuedReceiversOfAClickRunBeforeTheNextPress)
{
    // Records the order of the synchronous pressed signal and the queued Click.
    ButtonFixture f;
    QStringList order;
    QObject::connect(&f.button, &QAbstractButton::pressed, [&] { order << "pressed"; });
    // A queued connection runs its receiver only when the event loop dispatches it. The second
    // "queued Click" entry appears only because of the final processEvents call.
    QObject::connect(
        &f.button, &ctlButton::Click, &f.button, [&] { order << "queued Click"; },
        Qt::QueuedConnection);
    for (int i = 0; i < 2; ++i) {
        run(f, move());
        run(f, press());
        run(f, release());
    }
    // Delivers the last click's queued receiver, which no later press would flush.
    QCoreApplication::processEvents();
    EXPECT_EQ(order, QStringList({"pressed", "queued Click", "pressed", "queued Click"}));
}

// hostSets is the value the KeyDown receiver writes back into the code, or -1 to leave it
// unchanged. codeSeen is the code the receiver was handed. clicks counts Click signals.
struct KeyCase {
    const char* what;
    int qtKey;
    int hostSets; // -1: the host leaves the code alone
    bool toolbarMode;
    int codeSeen;
    int clicks;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, RaiseKeyDownThenClickOnEnter)
{
    const KeyCase& c = GetParam();
    ButtonFixture f;
    f.button.setToolbarMode(c.toolbarMode);
    int clicks = 0;
    int seen = -1;
    QObject::connect(&f.button, &ctlButton::Click, [&] { ++clicks; });
    // KeyDown passes the code by reference. The click decision follows the value after the
    // receiver returns: setting 0 on Return gives no click, and setting 13 on A gives one.
    QObject::connect(&f.button, &ctlButton::KeyDown, [&](qint16& keyCode) {
        seen = keyCode;
        if (c.hostSets >= 0)
            keyCode = static_cast<qint16>(c.hostSets);
    });
    QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.button, &event);
    EXPECT_EQ(seen, c.codeSeen);
    EXPECT_EQ(clicks, c.clicks);
    // Key input never shows the pressed face; the face stays normal in every row.
    EXPECT_EQ(f.button.FaceState(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(KeyCase{"enter clicks", Qt::Key_Return, -1, false, 13, 1},
                      KeyCase{"keypad enter clicks", Qt::Key_Enter, -1, false, 13, 1},
                      KeyCase{"host suppresses enter", Qt::Key_Return, 0, false, 13, 0},
                      KeyCase{"host turns a letter into enter", Qt::Key_A, 13, false, 65, 1},
                      KeyCase{"a letter does not click", Qt::Key_A, -1, false, 65, 0},
                      KeyCase{"escape", Qt::Key_Escape, -1, false, 27, 0},
                      KeyCase{"function key", Qt::Key_F5, -1, false, 116, 0},
                      KeyCase{"toolbar mode still clicks on enter", Qt::Key_Return, -1, true, 13,
                              1}),
    [](const auto& p) { return caseName(p.param.what); });

// A left press held while the pointer moves, delivered as Qt delivers it to a button and
// to Qt's own; positions in pixels of a 100 × 30 button.
struct Drag {
    // A press, a move with the left button held, or a release of it.
    enum Kind { Press, MoveTo, Release } kind;
    QPointF at;
};

struct DragCase {
    const char* what;
    std::vector<Drag> drags;
    QStringList signalsSeen;
    bool down;
    // The strict hit rectangle of a release differs from Qt's on the button's edge.
    bool asQPushButton = true;
};

// Takes any QAbstractButton, so the same script and the same signal log apply to ctlButton and to
// QPushButton.
QStringList dragged(QAbstractButton& button, const std::vector<Drag>& drags)
{
    QStringList seen;
    QObject::connect(&button, &QAbstractButton::pressed, [&] { seen << "pressed"; });
    QObject::connect(&button, &QAbstractButton::released, [&] { seen << "released"; });
    QObject::connect(&button, &QAbstractButton::clicked, [&] { seen << "clicked"; });
    for (const Drag& drag : drags) {
        const QEvent::Type type = drag.kind == Drag::Press    ? QEvent::MouseButtonPress
                                  : drag.kind == Drag::MoveTo ? QEvent::MouseMove
                                                              : QEvent::MouseButtonRelease;
        // A move changes no button but reports the left button as held; press and release report
        // the left button as changed. A release reports nothing held, because the press has ended.
        const Qt::MouseButton changed = drag.kind == Drag::MoveTo ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = drag.kind == Drag::Release ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, drag.at, button.mapToGlobal(drag.at), changed, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &event);
    }
    return seen;
}

class DragOut : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragOut, ReportsTheEndOfThePressAndItsReturnAsQtsButtonsDo)
{
    const DragCase& c = GetParam();
    ButtonFixture f;
    EXPECT_EQ(dragged(f.button, c.drags), c.signalsSeen);
    EXPECT_EQ(f.button.isDown(), c.down);
    // The comparison with QPushButton is skipped for the edge row, where a release at x = 0 clicks
    // a QPushButton but not this button.
    if (c.asQPushButton) {
        QPushButton qt;
        qt.resize(100, 30);
        qt.show();
        EXPECT_EQ(dragged(qt, c.drags), c.signalsSeen) << "QPushButton";
    }
}

// kOnTheEdge lies on the button's left boundary line, which the button's release hit rectangle
// excludes.
constexpr QPointF kInside{50, 15};
constexpr QPointF kOutside{150, 15};
constexpr QPointF kOnTheEdge{0, 15};

INSTANTIATE_TEST_SUITE_P(
    Table, DragOut,
    ::testing::Values(
        DragCase{"out",
                 {{Drag::Press, kInside}, {Drag::MoveTo, kOutside}},
                 {"pressed", "released"},
                 false},
        DragCase{"out and back",
                 {{Drag::Press, kInside}, {Drag::MoveTo, kOutside}, {Drag::MoveTo, kInside}},
                 {"pressed", "released", "pressed"},
                 true},
        DragCase{"out, back and released inside",
                 {{Drag::Press, kInside},
                  {Drag::MoveTo, kOutside},
                  {Drag::MoveTo, kInside},
                  {Drag::Release, kInside}},
                 {"pressed", "released", "pressed", "released", "clicked"},
                 false},
        DragCase{"out, back, out and released outside",
                 {{Drag::Press, kInside},
                  {Drag::MoveTo, kOutside},
                  {Drag::MoveTo, kInside},
                  {Drag::MoveTo, kOutside},
                  {Drag::Release, kOutside}},
                 {"pressed", "released", "pressed", "released"},
                 false},
        DragCase{"moving inside changes nothing",
                 {{Drag::Press, kInside}, {Drag::MoveTo, {60, 20}}},
                 {"pressed"},
                 true},
        DragCase{"onto the edge, where a release does not click",
                 {{Drag::Press, kInside}, {Drag::MoveTo, kOnTheEdge}, {Drag::Release, kOnTheEdge}},
                 {"pressed", "released"},
                 false,
                 false}),
    [](const auto& p) { return caseName(p.param.what); });

// The face stays pressed while the press is held outside, and a release there is no click.
TEST(DragOut, KeepsThePressedFaceUntilTheRelease)
{
    ButtonFixture f;
    dragged(f.button, {{Drag::Press, kInside}, {Drag::MoveTo, kOutside}});
    // In the "out" row isDown() is already false and "released" has been emitted, yet the face
    // stays 2: the drawn face tracks the held press, not the down state.
    EXPECT_EQ(f.button.FaceState(), 2);
}

class ButtonPressKeys : public ::testing::TestWithParam<Qt::Key> {};

// The keys the platform's theme names for pressing a button (Space and Select here).
TEST_P(ButtonPressKeys, PressTheButtonAndClickOnTheirRelease)
{
    ButtonFixture f;
    QStringList seen;
    QObject::connect(&f.button, &QAbstractButton::pressed, [&] { seen << "pressed"; });
    QObject::connect(&f.button, &ctlButton::Click, [&] { seen << "Click"; });
    QKeyEvent press(QEvent::KeyPress, GetParam(), Qt::NoModifier);
    QCoreApplication::sendEvent(&f.button, &press);
    // The key press alone makes the button down and emits pressed; Click waits for the key
    // release.
    EXPECT_TRUE(f.button.isDown());
    EXPECT_EQ(seen, QStringList({"pressed"}));
    QKeyEvent release(QEvent::KeyRelease, GetParam(), Qt::NoModifier);
    QCoreApplication::sendEvent(&f.button, &release);
    EXPECT_FALSE(f.button.isDown());
    EXPECT_EQ(seen, QStringList({"pressed", "Click"}));
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonPressKeys, ::testing::Values(Qt::Key_Space, Qt::Key_Select),
                         [](const auto& p) {
                             // Test names must be plain identifiers, so each key gets a fixed
                             // name.
                             return p.param == Qt::Key_Space ? "Space" : "Select";
                         });

TEST(DisabledButton, GetsNoPointerOrKeyInput)
{
    ButtonFixture f;
    // Disabled before any input, so none of the move, press, release or Return reach the button's
    // handlers.
    f.button.setEnabled(false);
    int clicks = 0, keys = 0;
    QObject::connect(&f.button, &ctlButton::Click, [&] { ++clicks; });
    QObject::connect(&f.button, &ctlButton::KeyDown, [&](qint16&) { ++keys; });
    run(f, move());
    run(f, press());
    run(f, release());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.button, &enter);
    EXPECT_EQ(f.button.FaceState(), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(keys, 0);
}

// Everything that redraws the normal face, tried on a hovering button.
TEST(NormalFace, IsRedrawnOnFocusShowAmbientChangeHitTestAndResize)
{
    ButtonFixture f;
    // Each entry is an event or call that should return a hovering face to normal.
    const std::vector<std::pair<const char*, std::function<void()>>> redraws{
        {"focus in",
         [&] {
             QFocusEvent event(QEvent::FocusIn);
             QCoreApplication::sendEvent(&f.button, &event);
         }},
        {"focus out",
         [&] {
             QFocusEvent event(QEvent::FocusOut);
             QCoreApplication::sendEvent(&f.button, &event);
         }},
        {"show",
         [&] {
             f.button.hide();
             f.button.show();
         }},
        {"ambient change", [&] { f.button.AmbientChanged(QStringLiteral("Font")); }},
        {"hit test",
         [&] {
             // HitTest leaves the passed value at 3 here, so the check is on the face change
             // alone.
             int hit = 3;
             f.button.HitTest(5, 5, hit);
             EXPECT_EQ(hit, 3);
         }},
        {"resize", [&] { f.button.resize(120, 40); }},
    };
    // The button is hovered again before each entry, so every entry starts from face state 1.
    for (const auto& [what, redraw] : redraws) {
        run(f, move());
        ASSERT_EQ(f.button.FaceState(), 1) << what;
        redraw();
        EXPECT_EQ(f.button.FaceState(), 0) << what;
    }
}

} // namespace

// On a busy machine the window's activation, and with it the focus a press gives, can come
// between the press and the release; the click still counts.
TEST(FocusDuringAPress, KeepsThePressedFaceAndTheClick)
{
    ButtonFixture f;
    int clicks = 0;
    QObject::connect(&f.button, &ctlButton::Click, [&] { ++clicks; });
    run(f, move());
    run(f, press());
    // The focus comes between press and release with the reason an activating window gives. It
    // must neither reset the pressed face nor cancel the click that the release completes.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&f.button, &focusIn);
    EXPECT_EQ(f.button.FaceState(), 2);
    run(f, release());
    EXPECT_EQ(clicks, 1);
    // After the click the pointer is still over the button, so the face returns to hover rather
    // than normal.
    EXPECT_EQ(f.button.FaceState(), 1);
}
