#include "TestDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace rendertest {

namespace {

struct State {
    bool Tried = false;
    bool Ok = false;
    std::string Reason;
    pid_t Server = -1;
};

State& Shared() {
    static State state;
    return state;
}

void StopServer() {
    State& state = Shared();
    if (state.Server > 0) {
        kill(state.Server, SIGTERM);
        waitpid(state.Server, nullptr, 0);
        state.Server = -1;
    }
}

// Starts "Xvfb -displayfd" and waits for the number it writes; false when Xvfb is missing or fails.
bool StartXvfb(std::string& reason) {
    int fds[2];
    if (pipe(fds) != 0) {
        reason = "no pipe for Xvfb";
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        reason = "fork failed";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    while (std::chrono::steady_clock::now() < deadline) {
        const ssize_t n = read(fds[0], &c, 1);
        if (n == 1) {
            if (c == '\n') {
                break;
            }
            number += c;
        } else if (n == 0) {
            break;  // Xvfb closed the pipe without a number: it failed
        } else if (errno == EAGAIN) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            break;
        }
    }
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        reason = "Xvfb could not be started";
        return false;
    }
    Shared().Server = pid;
    std::atexit(StopServer);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

}  // namespace

bool TestDisplay::Available() {
    State& state = Shared();
    if (state.Tried) {
        return state.Ok;
    }
    state.Tried = true;
    // Pixel tests compare against exact colours: always the software rasteriser.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        if (!StartXvfb(state.Reason)) {
            return false;
        }
    }
    auto probe = platform::SdlWindow::Create(platform::WindowOptions{"probe", 64, 64, false, false, true, false});
    if (probe == nullptr) {
        state.Reason = "no OpenGL ES 3.0 window on this display";
        return false;
    }
    state.Ok = true;
    return true;
}

const std::string& TestDisplay::Reason() {
    return Shared().Reason;
}

std::unique_ptr<platform::SdlWindow> TestDisplay::OpenWindow(int width, int height) {
    if (!Available()) {
        return nullptr;
    }
    return platform::SdlWindow::Create(platform::WindowOptions{"test", width, height, false, false, true, false});
}

}  // namespace rendertest

// The GL driver (Mesa) and the X11/D-Bus libraries under it keep allocations until exit and unload their code
// before the leak check runs, so their stacks cannot even be named for a suppression. Address and
// undefined-behaviour checks stay on; only the exit-time leak report is off for this window test program.
extern "C" __attribute__((used)) const char* __lsan_default_options() {
    return "detect_leaks=0";
}
