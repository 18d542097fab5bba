// Starts a program on the X display of $DISPLAY and prints, in milliseconds,
// how long it took from its start to its first window mapped; then ends it.
//   firstmap PROGRAM [ARGUMENT...]
// A window is mapped when the X server says so (MapNotify on a child of the
// root), so a window manager's framing counts where one runs. Exits 1 if the
// program maps no window within 20 seconds or ends first. scripts/startup
// runs it for the game and for a bare Qt window.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <xcb/xcb.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Ends the program and whatever it started.
void end(pid_t program)
{
    kill(-program, SIGTERM);
    waitpid(program, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstmap PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "firstmap: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the server listens before the program starts.
    free(xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask)));

    const double start = nowMs();
    const pid_t program = fork();
    if (program == 0) {
        setpgid(0, 0);
        execvp(argv[1], argv + 1);
        std::perror("firstmap");
        _exit(127);
    }
    setpgid(program, program);

    pollfd events{xcb_get_file_descriptor(x), POLLIN, 0};
    const double deadline = start + 20000;
    for (;;) {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&free)> e{xcb_poll_for_event(x), &free}) {
            if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            // Menus and tooltips bypass the window manager; a window does not.
            if (reinterpret_cast<xcb_map_notify_event_t*>(e.get())->override_redirect)
                continue;
            std::printf("%.1f\n", nowMs() - start);
            end(program);
            return 0;
        }
        if (xcb_connection_has_error(x) || waitpid(program, nullptr, WNOHANG) == program)
            break;
        const int left = static_cast<int>(deadline - nowMs());
        if (left <= 0)
            break;
        poll(&events, 1, left < 100 ? left : 100);
    }
    std::fprintf(stderr, "firstmap: %s mapped no window\n", argv[1]);
    end(program);
    return 1;
}
