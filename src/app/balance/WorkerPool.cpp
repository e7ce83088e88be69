/*
 * Runs child processes side by side from a single thread. The main loop fills the free slots,
 * waits in poll for output or a timeout, kills workers that are overdue, reads what has arrived
 * and retires the workers whose pipe has closed. A worker gives up its slot only after it has been
 * reaped and reported, and then the next one can start.
 */
#include "app/balance/WorkerPool.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Format.h"

extern char** environ;

namespace arena {

namespace {

// A started worker that has not been reaped yet. It owns the read end of the pipe and the process
// id, but has no destructor: Run must close the one and wait for the other.
struct Running {
    std::size_t Index = 0;
    pid_t Pid = -1;
    int Fd = -1;
    std::chrono::steady_clock::time_point Started;
    bool Killed = false;
    WorkerResult Result;
};

// Starts one worker with its standard output on a pipe; the read end, or -1 with the reason in `result`.
bool Start(const std::string& program, const WorkerCommand& command, Running& running) {
    int fds[2];
    // Close-on-exec keeps these descriptors out of the spawned programs; the copy that dup2 places
    // on standard output stays open in the worker.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        running.Result.Problem = platform::Format("no pipe for the worker: {0}", std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string errorLog = command.ErrorLog.empty() ? std::string("/dev/null") : command.ErrorLog;
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args;
    args.push_back(program);
    args.insert(args.end(), command.Args.begin(), command.Args.end());
    std::vector<char*> argv;
    // The pointers refer into args, so args must be complete before this loop and must outlive the
    // spawn call.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int status = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end, or reading would never come to an end of output after
    // the worker exits.
    close(fds[1]);
    // posix_spawn returns the error number itself, which is why status and not errno is turned
    // into text.
    if (status != 0) {
        close(fds[0]);
        running.Result.Problem = platform::Format("cannot start '{0}': {1}", program, std::strerror(status));
        return false;
    }
    running.Pid = pid;
    running.Fd = fds[0];
    running.Started = std::chrono::steady_clock::now();
    return true;
}

// Collects the exit status so that no zombie is left, trying again when a signal interrupts the
// wait. A worker ended by signal 9 reports 137. If the pool killed it, the reason about patience
// is already set and is kept.
void Reap(Running& running) {
    int status = 0;
    while (waitpid(running.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        running.Result.ExitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        running.Result.ExitStatus = 128 + WTERMSIG(status);
        if (!running.Killed) {
            running.Result.Problem = platform::Format("the worker was killed by signal {0}", WTERMSIG(status));
        }
    }
}

}  // namespace

void WorkerPool::Run(const std::string& program, std::size_t count, int jobs, const Prepare& prepare,
                     const Finished& finished, double patienceSeconds) {
    // At least one slot, since with none the loop below would spin without starting anything.
    const std::size_t limit = static_cast<std::size_t>(std::max(1, jobs));
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < count || !running.empty()) {
        while (next < count && running.size() < limit) {
            Running worker;
            worker.Index = next++;
            // A failed start is reported at once and takes no slot, so the loop moves straight on
            // to the next index.
            if (!Start(program, prepare(worker.Index), worker)) {
                worker.Result.ExitStatus = -1;
                finished(worker.Index, std::move(worker.Result));
                continue;
            }
            running.push_back(std::move(worker));
        }
        // Reached when every start in this round failed; polling nothing without a timeout would
        // block for good.
        if (running.empty()) {
            continue;
        }
        // Entry i here belongs to running[i], so running must not change until the reads below are
        // done.
        std::vector<pollfd> polls;
        for (const Running& worker : running) {
            polls.push_back({worker.Fd, POLLIN, 0});
        }
        // Wakes at least once a second to look for a worker past its patience.
        if (poll(polls.data(), polls.size(), patienceSeconds > 0.0 ? 1000 : -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Nothing sensible can wait any more: read each worker to its end in turn.
            for (pollfd& p : polls) {
                p.revents = POLLIN;
            }
        }
        if (patienceSeconds > 0.0) {
            const auto now = std::chrono::steady_clock::now();
            for (Running& worker : running) {
                if (!worker.Killed && std::chrono::duration<double>(now - worker.Started).count() > patienceSeconds) {
                    // Its pipe closes as it dies, which ends it below like any other worker.
                    kill(worker.Pid, SIGKILL);
                    // Stops a second kill on the next round and tells Reap to keep the reason set
                    // here.
                    worker.Killed = true;
                    worker.Result.Problem =
                        platform::Format("the worker did not end within {0:0} s and was stopped", patienceSeconds);
                }
            }
        }
        std::vector<std::size_t> ended;
        for (std::size_t i = 0; i < polls.size(); ++i) {
            // Any event counts, not just POLLIN, because a closed pipe may report only a hang-up.
            if (polls[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            // One read per worker and round keeps a talkative one from holding up the others;
            // whatever is left makes the next poll return at once.
            const ssize_t got = read(running[i].Fd, buffer, sizeof buffer);
            if (got > 0) {
                running[i].Result.Output.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // End of output or a real read error retires the worker; an interrupted read is
                // simply tried again next round.
                ended.push_back(i);
            }
        }
        // From the back, so the earlier positions stay valid.
        for (auto it = ended.rbegin(); it != ended.rend(); ++it) {
            // Taken out of the list before finished is called, which gets the output by move
            // rather than as a copy.
            Running worker = std::move(running[*it]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(*it));
            close(worker.Fd);
            Reap(worker);
            finished(worker.Index, std::move(worker.Result));
        }
    }
}

}  // namespace arena
