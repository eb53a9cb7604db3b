// Runs against a real X server (see scripts/with_x11.sh).
#include "core/SkinRuns.h"
#include "platform/linux/XcbDesktopWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
// Qt's own connection, so the server handles a request made here after those already sent on it,
// such as showing the window. It belongs to Qt and must not be closed.
xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The window's bounding shape as the server holds it, painted into a 1-byte-per-pixel grid.
std::vector<uint8_t> ServerShape(const QWidget& w, QSize size, int* rectCount = nullptr)
{
    xcb_connection_t* c = Connection();
    // The wait for the reply makes this a round trip; the reply is the caller's to free.
    auto* reply = xcb_shape_get_rectangles_reply(
        c, xcb_shape_get_rectangles(c, static_cast<xcb_window_t>(w.winId()), XCB_SHAPE_SK_BOUNDING),
        nullptr);
    std::vector<uint8_t> grid(static_cast<size_t>(size.width()) * size.height(), 0);
    // Without a reply the grid is blank and rectCount stays unwritten, so a caller can tell this
    // from an empty shape by its starting value.
    if (!reply)
        return grid;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    const int n = xcb_shape_get_rectangles_rectangles_length(reply);
    if (rectCount)
        *rectCount = n;
    // Rectangles must lie within size. In a grid 64 wide, one at x 3, y 2 starts at byte 2 * 64 +
    // 3 = 131.
    for (int i = 0; i < n; ++i)
        for (int y = rects[i].y; y < rects[i].y + rects[i].height; ++y)
            std::memset(&grid[static_cast<size_t>(y) * size.width() + rects[i].x], 1, rects[i].width);
    std::free(reply);
    return grid;
}

// Paints only the top row of each rectangle, so the runs must be one pixel high.
std::vector<uint8_t> Expected(const std::vector<QRect>& runs, QSize size)
{
    std::vector<uint8_t> grid(static_cast<size_t>(size.width()) * size.height(), 0);
    for (const QRect& r : runs)
        std::memset(&grid[static_cast<size_t>(r.top()) * size.width() + r.left()], 1,
                    static_cast<size_t>(r.width()));
    return grid;
}

// The fixed seed gives the same picture on every run. With keyPercent 30, draws of 0 to 29 out of
// 0 to 99 become the key colour, which breaks the rows into many short runs.
std::vector<QRect> NoiseRuns(QSize size, int keyPercent)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator rng(3);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = static_cast<int>(rng.bounded(100)) < keyPercent ? kSkinKeyColor : qRgb(1, 2, 3);
    }
    return ScanSkinRuns(image);
}
} // namespace

TEST(XcbDesktopWindow, RunsOnX11)
{
    // Connection() relies on Qt's X11 interface, which other platforms do not offer.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

TEST(XcbDesktopWindow, AShapeOfAnyComplexityReachesTheServerExactly)
{
    XcbDesktopWindow desktop;
    // At 30% key pixels a run starts at about 0.7 * 0.3 = 21% of the pixels, so the large size
    // gives roughly 1.7 million runs.
    for (const QSize size : {QSize(64, 32), QSize(3840, 2160)}) {
        QWidget w;
        w.resize(size);
        const auto runs = NoiseRuns(size, 30);
        // The shape is set before the window is shown and must still hold afterwards.
        desktop.SetShape(w, runs, size);
        w.show();
        int rects = 0;
        EXPECT_TRUE(ServerShape(w, size, &rects) == Expected(runs, size)) << size.width();
        if (size.width() > 1000) {
            EXPECT_GT(rects, 100000); // far beyond what a rectangle list gets through
        }
    }
}

TEST(XcbDesktopWindow, AnEmptyShapeLeavesNothingOfTheWindow)
{
    XcbDesktopWindow desktop;
    QWidget w;
    w.resize(50, 40);
    desktop.SetShape(w, {}, QSize(50, 40));
    w.show();
    // Starts at -1 so that a missing reply is not taken for an empty shape.
    int rects = -1;
    const auto grid = ServerShape(w, QSize(50, 40), &rects);
    EXPECT_EQ(rects, 0);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), 1), 0);
}

xcb_atom_t AtomNamed(const char* name)
{
    xcb_connection_t* c = Connection();
    // The 0 lets the server create an atom it does not know yet, so a result of 0 means that the
    // request failed.
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// The window's _NET_WM_STATE as the server holds it.
std::vector<xcb_atom_t> NetWmState(const QWidget& w)
{
    xcb_connection_t* c = Connection();
    // Offset and length count 32-bit units, so up to 64 atoms are read.
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(w.winId()), AtomNamed("_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 0, 64),
        nullptr);
    if (!reply)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and an atom takes four: 12 bytes are three atoms. A property that is
    // not set gives an empty list.
    std::vector<xcb_atom_t> state(atoms, atoms + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    return state;
}

bool Has(const std::vector<xcb_atom_t>& state, const char* name)
{
    return std::find(state.begin(), state.end(), AtomNamed(name)) != state.end();
}

TEST(XcbDesktopWindow, SkipTaskbarSurvivesMapping)
{
    XcbDesktopWindow desktop;
    QWidget w;
    w.resize(20, 20);
    desktop.SetSkipTaskbar(w);
    w.show();
    // The state is read only once the window is exposed, because mapping is the step that could
    // lose it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto state = NetWmState(w);
    EXPECT_TRUE(Has(state, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(Has(state, "_NET_WM_STATE_SKIP_PAGER"));
}

// Above or below, before the window is mapped and while it is, without hiding it; the window
// manager (when one runs) takes the change.
TEST(XcbDesktopWindow, StackingChangesWithoutHidingTheWindow)
{
    XcbDesktopWindow desktop;
    QWidget w;
    w.resize(20, 20);
    desktop.SetSkipTaskbar(w);
    desktop.SetStacking(w, true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(Has(NetWmState(w), "_NET_WM_STATE_ABOVE"));

    int hides = 0;
    // Counts hide events through a pointer to the test's variable.
    struct HideCounter : QObject {
        int* n;
        explicit HideCounter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            *n += e->type() == QEvent::Hide;
            // False passes the event on, so the window behaves as if nobody watched.
            return false;
        }
    } counter(&hides);
    w.installEventFilter(&counter);
    // The window is above at this point, so starting with false makes each of the three steps a
    // real change.
    for (const bool onTop : {false, true, false}) {
        desktop.SetStacking(w, onTop);
        const char* wanted = onTop ? "_NET_WM_STATE_ABOVE" : "_NET_WM_STATE_BELOW";
        const char* other = onTop ? "_NET_WM_STATE_BELOW" : "_NET_WM_STATE_ABOVE";
        // A window manager makes the change in its own time, so the server's state is polled for
        // up to two seconds. The opposite state must be gone too, not just the wanted one present.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const auto state = NetWmState(w);
            return Has(state, wanted) && !Has(state, other);
        }, 2000)) << onTop;
        const auto state = NetWmState(w);
        // Restacking must leave the other states in the same property alone.
        EXPECT_TRUE(Has(state, "_NET_WM_STATE_SKIP_TASKBAR")) << onTop;
    }
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(w.isVisible());
}
