// bench_wait_mapped <window-title> <program> [args...]
//
// Starts <program> (same environment and working directory) and waits until a top-level
// window with the given title is mapped on the X server named by $DISPLAY. Prints
//   pid=<child pid> mapped_ms=<milliseconds from just before fork to the first poll that saw it>
// and exits 0, leaving the program running so that its memory and CPU can be read further.
// Exits 1 (after ending the program) if it exits first, or after 20 s without the window.
//
// The X server is polled about every 2 ms: the root window's children are listed, and each
// viewable one is checked for WM_NAME or _NET_WM_NAME equal to the title. Without a window
// manager the program's windows are direct children of the root; under a reparenting window
// manager they sit one level deeper, inside a frame, so that level is searched as well.
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr double kTimeoutMs = 20000.0;
constexpr double kStaleWindowMs = 3000.0;
constexpr long kPollIntervalNs = 2'000'000;

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

xcb_atom_t InternAtom(xcb_connection_t* conn, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(conn, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(conn, cookie, nullptr);
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

class WindowFinder {
public:
    WindowFinder(xcb_connection_t* conn, xcb_window_t root, std::string title)
        : m_conn(conn), m_root(root), m_title(std::move(title)),
          m_netWmName(InternAtom(conn, "_NET_WM_NAME"))
    {
    }

    // One poll: true when a viewable window with the title exists now.
    bool Found() { return Search(Children(m_root), 1); }

private:
    std::vector<xcb_window_t> Children(xcb_window_t parent)
    {
        std::vector<xcb_window_t> children;
        xcb_generic_error_t* error = nullptr;
        xcb_query_tree_reply_t* reply =
            xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, parent), &error);
        std::free(error);
        if (reply == nullptr)
            return children; // the window went away meanwhile
        const xcb_window_t* list = xcb_query_tree_children(reply);
        children.assign(list, list + xcb_query_tree_children_length(reply));
        std::free(reply);
        return children;
    }

    bool NameMatches(xcb_get_property_cookie_t cookie)
    {
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_conn, cookie, &error);
        std::free(error);
        if (reply == nullptr)
            return false;
        const int length = xcb_get_property_value_length(reply);
        const bool matches =
            reply->format == 8 && length >= 0 &&
            static_cast<std::size_t>(length) == m_title.size() &&
            std::memcmp(xcb_get_property_value(reply), m_title.data(), m_title.size()) == 0;
        std::free(reply);
        return matches;
    }

    xcb_get_property_cookie_t AskName(xcb_window_t window, xcb_atom_t property)
    {
        // Enough to tell a title of this length from any other.
        const auto words = static_cast<uint32_t>(m_title.size() / 4 + 2);
        return xcb_get_property(m_conn, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words);
    }

    // Requests go out in batches (all attributes, then all names) so that one poll costs a
    // few round trips however many windows there are.
    bool Search(const std::vector<xcb_window_t>& windows, int depthLeft)
    {
        std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
        attributeCookies.reserve(windows.size());
        for (const xcb_window_t window : windows)
            attributeCookies.push_back(xcb_get_window_attributes(m_conn, window));

        std::vector<xcb_window_t> viewable;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            xcb_generic_error_t* error = nullptr;
            xcb_get_window_attributes_reply_t* reply =
                xcb_get_window_attributes_reply(m_conn, attributeCookies[i], &error);
            std::free(error);
            if (reply == nullptr)
                continue;
            if (reply->map_state == XCB_MAP_STATE_VIEWABLE)
                viewable.push_back(windows[i]);
            std::free(reply);
        }

        struct NameCookies {
            xcb_get_property_cookie_t wmName;
            xcb_get_property_cookie_t netWmName;
        };
        std::vector<NameCookies> nameCookies;
        nameCookies.reserve(viewable.size());
        for (const xcb_window_t window : viewable)
            nameCookies.push_back({AskName(window, XCB_ATOM_WM_NAME), AskName(window, m_netWmName)});
        bool found = false;
        for (const NameCookies& cookies : nameCookies) {
            // Every reply is read, even after a match, so that none is left queued.
            const bool wm = NameMatches(cookies.wmName);
            const bool net = NameMatches(cookies.netWmName);
            found = found || wm || net;
        }
        if (found || depthLeft == 0)
            return found;

        for (const xcb_window_t window : viewable) {
            if (Search(Children(window), depthLeft - 1))
                return true;
        }
        return false;
    }

    xcb_connection_t* m_conn;
    xcb_window_t m_root;
    std::string m_title;
    xcb_atom_t m_netWmName;
};

void EndChild(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window-title> <program> [args...]\n", argv[0]);
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t* conn = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(conn) != 0) {
        std::fprintf(stderr, "bench_wait_mapped: cannot connect to the X server (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "");
        xcb_disconnect(conn);
        return 1;
    }
    // The program must not inherit this connection.
    fcntl(xcb_get_file_descriptor(conn), F_SETFD, FD_CLOEXEC);

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        std::fprintf(stderr, "bench_wait_mapped: no screen %d\n", screenNumber);
        xcb_disconnect(conn);
        return 1;
    }
    WindowFinder finder(conn, screens.data->root, argv[1]);
    // Nothing may carry that title before the program starts, or the figure means nothing.
    // A program ended just before may still have its window until the server has noticed
    // the closed connection: give that a moment.
    const double waitFrom = NowMs();
    while (finder.Found()) {
        if (NowMs() - waitFrom > kStaleWindowMs) {
            std::fprintf(stderr, "bench_wait_mapped: a window titled \"%s\" is already mapped\n",
                         argv[1]);
            xcb_disconnect(conn);
            return 1;
        }
        const timespec pause{0, kPollIntervalNs};
        nanosleep(&pause, nullptr);
    }
    std::fflush(stdout);
    std::fflush(stderr);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_wait_mapped: fork");
        xcb_disconnect(conn);
        return 1;
    }
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "bench_wait_mapped: cannot run %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }

    while (true) {
        if (finder.Found()) {
            const double elapsed = NowMs() - start;
            std::printf("pid=%d mapped_ms=%.1f\n", static_cast<int>(pid), elapsed);
            xcb_disconnect(conn);
            return 0;
        }
        if (xcb_connection_has_error(conn) != 0) {
            std::fprintf(stderr, "bench_wait_mapped: lost the X server\n");
            EndChild(pid);
            xcb_disconnect(conn);
            return 1;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (WIFEXITED(status))
                std::fprintf(stderr, "bench_wait_mapped: %s exited with %d before mapping \"%s\"\n",
                             argv[2], WEXITSTATUS(status), argv[1]);
            else
                std::fprintf(stderr, "bench_wait_mapped: %s died of signal %d before mapping \"%s\"\n",
                             argv[2], WTERMSIG(status), argv[1]);
            xcb_disconnect(conn);
            return 1;
        }
        if (NowMs() - start > kTimeoutMs) {
            std::fprintf(stderr, "bench_wait_mapped: no window \"%s\" mapped within %.0f s\n",
                         argv[1], kTimeoutMs / 1000.0);
            EndChild(pid);
            xcb_disconnect(conn);
            return 1;
        }
        const timespec pause{0, kPollIntervalNs};
        nanosleep(&pause, nullptr);
    }
}
