#include "XcbDesktopWindow.h"

#include "core/SkinRuns.h"

#include <QGuiApplication>
#include <QTransform>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window)
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Sends the shape as a bitmap: a region of many rectangles would exceed what the server
// takes in one request, and X drops such a shape without a word.
bool ApplyBitmapShape(xcb_connection_t* c, xcb_window_t window, const std::vector<QRect>& runs,
                      QSize size)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool lsbBits = setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
    const bool lsbBytes = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // QImage rows are padded to 32 bits; bytes within a unit must need no swapping.
    if (setup->bitmap_format_scanline_pad != 32
        || (lsbBits != lsbBytes && setup->bitmap_format_scanline_unit != 8))
        return false;

    if (size.isEmpty()) { // a pixmap can't be empty; an empty rectangle list is the same shape
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                             window, 0, 0, 0, nullptr);
        return true;
    }
    const QImage mask =
        MaskFromRuns(runs, size, lsbBits ? QImage::Format_MonoLSB : QImage::Format_Mono);

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, 1, pixmap, window, static_cast<uint16_t>(size.width()),
                      static_cast<uint16_t>(size.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);

    // Upload in slices that fit the server's request size.
    const qsizetype bytesPerLine = mask.bytesPerLine();
    const qsizetype maxBytes = static_cast<qsizetype>(xcb_get_maximum_request_length(c)) * 4 - 256;
    const int rowsPerSlice = static_cast<int>(std::clamp<qsizetype>(
        std::min<qsizetype>(maxBytes, 256 * 1024) / bytesPerLine, 1, size.height()));
    for (int top = 0; top < size.height(); top += rowsPerSlice) {
        const int rows = std::min(rowsPerSlice, size.height() - top);
        xcb_put_image(c, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, gc,
                      static_cast<uint16_t>(size.width()), static_cast<uint16_t>(rows), 0,
                      static_cast<int16_t>(top), 0, 1,
                      static_cast<uint32_t>(bytesPerLine * rows), mask.constScanLine(top));
    }
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, pixmap);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    xcb_flush(c);
    return true;
}
// Adds and removes EWMH state atoms. An unmapped window carries them in its own property, which
// the window manager reads when it maps the window (Qt keeps foreign atoms when it maps one); a
// mapped one belongs to the window manager, which takes requests on the root window.
void ChangeNetWmState(xcb_connection_t* c, QWidget& window, std::vector<xcb_atom_t> add,
                      const std::vector<xcb_atom_t>& remove)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");

    const Reply<xcb_get_property_reply_t> current(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    std::vector<xcb_atom_t> atoms;
    if (current && current->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        atoms.assign(data, data + xcb_get_property_value_length(current.get()) / 4);
    }
    const auto has = [](const std::vector<xcb_atom_t>& list, xcb_atom_t atom) {
        return std::find(list.begin(), list.end(), atom) != list.end();
    };
    atoms.erase(std::remove_if(atoms.begin(), atoms.end(),
                               [&](xcb_atom_t atom) { return has(remove, atom); }),
                atoms.end());
    for (xcb_atom_t atom : add)
        if (!has(atoms, atom))
            atoms.push_back(atom);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());

    if (window.isVisible()) {
        const auto request = [&](uint32_t action, const std::vector<xcb_atom_t>& list) {
            // Two atoms per request, as the protocol allows.
            for (size_t i = 0; i < list.size(); i += 2) {
                xcb_client_message_event_t event{};
                event.response_type = XCB_CLIENT_MESSAGE;
                event.format = 32;
                event.window = id;
                event.type = state;
                event.data.data32[0] = action;
                event.data.data32[1] = list[i];
                event.data.data32[2] = i + 1 < list.size() ? list[i + 1] : 0;
                event.data.data32[3] = 1; // from a normal application
                xcb_send_event(c, 0, RootOf(c, id),
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
                                   | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                               reinterpret_cast<const char*>(&event));
            }
        };
        request(0 /* _NET_WM_STATE_REMOVE */, remove);
        request(1 /* _NET_WM_STATE_ADD */, add);
    }
    xcb_flush(c);
}
} // namespace

void XcbDesktopWindow::SetSkipTaskbar(QWidget& window)
{
    xcb_connection_t* c = X11Connection();
    if (!c) {
        window.setWindowFlag(Qt::Tool); // the nearest Qt offers elsewhere
        return;
    }
    ChangeNetWmState(c, window, {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")},
                     {});
}

void XcbDesktopWindow::SetStacking(QWidget& window, bool onTop)
{
    // Qt's stay-on-top flags would re-create the window, and hiding the calendar on the way
    // would end its run; the window manager takes the same request for a live window.
    xcb_connection_t* c = X11Connection();
    if (c) {
        const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
        const xcb_atom_t below = Atom(c, "_NET_WM_STATE_BELOW");
        ChangeNetWmState(c, window, {onTop ? above : below}, {onTop ? below : above});
    }
    // Without a window manager nothing keeps the order: put the window there now.
    if (onTop)
        window.raise();
    else
        window.lower();
}

void XcbDesktopWindow::SetShape(QWidget& window, const std::vector<QRect>& runs, QSize size)
{
    xcb_connection_t* c = X11Connection();
    if (c && ApplyBitmapShape(c, static_cast<xcb_window_t>(window.winId()), runs, size))
        return;
    // Qt treats an empty mask as "no mask"; a region outside the window hides all of it. A
    // widget's mask is in logical pixels, the runs in device pixels.
    const qreal ratio = window.devicePixelRatioF();
    QRegion region = RegionFromRuns(runs);
    if (ratio != 1.0)
        region = QTransform::fromScale(1 / ratio, 1 / ratio).map(region);
    window.setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}

void XcbDesktopWindow::KeepExactSize(QWidget& window, QSize size)
{
    xcb_connection_t* c = X11Connection();
    if (!c || size.isEmpty())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // WM_NORMAL_HINTS: 18 CARD32s, flags first; ICCCM's PMinSize, PMaxSize and PResizeInc.
    constexpr uint32_t kMinSize = 1u << 4, kMaxSize = 1u << 5, kResizeInc = 1u << 6;
    std::array<uint32_t, 18> hints{};
    const Reply<xcb_get_property_reply_t> current(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
        nullptr));
    if (current && current->format == 32) {
        const auto count = std::min<size_t>(hints.size(),
                                            size_t(xcb_get_property_value_length(current.get())) / 4);
        std::memcpy(hints.data(), xcb_get_property_value(current.get()), count * 4);
    }
    const auto w = static_cast<uint32_t>(size.width());
    const auto h = static_cast<uint32_t>(size.height());
    hints[0] = (hints[0] & ~kResizeInc) | kMinSize | kMaxSize;
    hints[5] = w; // min
    hints[6] = h;
    hints[7] = w; // max
    hints[8] = h;
    hints[9] = hints[10] = 0; // no resize steps
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, uint32_t(hints.size()), hints.data());
    // A window manager that has already cut the window down gives it back on request.
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (geometry && (geometry->width != w || geometry->height != h)) {
        const uint32_t values[] = {w, h};
        xcb_configure_window(c, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    }
    xcb_flush(c);
}
