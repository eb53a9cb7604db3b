/*
 * Asks the X server, over the connection Qt already holds, how many milliseconds ago the user last
 * gave input; any step that fails ends in no value.
 */
#include "XcbIdle.h"

#include <QGuiApplication>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
} // namespace

std::optional<qint64> XcbIdle::IdleMs() const
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    // Cached by xcb and owned by the connection, so unlike the reply below it must not be freed.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    // xcb allocates the reply with malloc and leaves it to the caller; a failed query gives null.
    const std::unique_ptr<xcb_screensaver_query_info_reply_t, FreeDeleter> info(
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, screen->root), nullptr));
    if (!info)
        return std::nullopt;
    return static_cast<qint64>(info->ms_since_user_input);
}
