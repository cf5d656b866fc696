// bench-mapwait PROGRAM [ARGUMENTS...]: starts PROGRAM and prints how long it
// took from the start of its process to the mapping of its first top-level
// window, and the peak resident memory it reached by then:
//     ms=123.456 maxrss_kib=45678
// The window is awaited as an X event (MapNotify on the root window, for a
// window whose _NET_WM_PID is the program's), not by polling. The program is
// then ended with SIGTERM. Exits 1 when the program ends or 60 s pass first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The window's _NET_WM_PID, or 0 when it has none.
long WindowPid(Display* pDisplay, Window window, Atom atomPid) {
    Atom type = None;
    int iFormat = 0;
    unsigned long iItems = 0, iAfter = 0;
    unsigned char* pValue = nullptr;
    long iPid = 0;
    if (XGetWindowProperty(pDisplay, window, atomPid, 0, 1, False, XA_CARDINAL, &type, &iFormat,
                           &iItems, &iAfter, &pValue) == Success &&
        pValue != nullptr && iFormat == 32 && iItems == 1)
        iPid = *reinterpret_cast<long*>(pValue);
    if (pValue != nullptr)
        XFree(pValue);
    return iPid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 2;
    }
    const Window root = DefaultRootWindow(pDisplay);
    const Atom atomPid = XInternAtom(pDisplay, "_NET_WM_PID", False);
    XSelectInput(pDisplay, root, SubstructureNotifyMask);
    XSync(pDisplay, False);

    const double dStart = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    const int fd = ConnectionNumber(pDisplay);
    double dMapped = -1;
    while (dMapped < 0) {
        while (dMapped < 0 && XPending(pDisplay) > 0) {
            XEvent event;
            XNextEvent(pDisplay, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                WindowPid(pDisplay, event.xmap.window, atomPid) == pid)
                dMapped = NowMs();
        }
        if (dMapped >= 0)
            break;
        int iStatus = 0;
        if (waitpid(pid, &iStatus, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: %s ended before it showed a window\n", argv[0], argv[1]);
            return 1;
        }
        if (NowMs() - dStart > 60000) {
            std::fprintf(stderr, "%s: no window of %s after 60 s\n", argv[0], argv[1]);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        // Wakes for the next X event, or after 50 ms to see whether the program ended.
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 50000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }

    kill(pid, SIGTERM);
    int iStatus = 0;
    rusage usage{};
    wait4(pid, &iStatus, 0, &usage);
    XCloseDisplay(pDisplay);
    std::printf("ms=%.3f maxrss_kib=%ld\n", dMapped - dStart, usage.ru_maxrss);
    return 0;
}
