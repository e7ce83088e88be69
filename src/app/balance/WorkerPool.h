#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace arena {

// One worker process: its arguments after the program name, and the file its standard error goes to.
struct WorkerCommand {
    std::vector<std::string> Args;
    std::string ErrorLog;
};

struct WorkerResult {
    // Everything the worker wrote to standard output.
    std::string Output;
    // The exit status; 128 + the signal for a worker killed by one; -1 when it could not be started.
    int ExitStatus = 0;
    // Why the worker could not be started or did not exit by itself (empty otherwise).
    std::string Problem;
};

// Runs `count` worker processes of `program`, at most `jobs` at once, reading each one's standard output to its
// end. `prepare` is asked for a worker's command just before it starts, `finished` is told its result as soon as
// it ends (in the order they end); both are called on the calling thread. A worker still running after
// `patienceSeconds` of wall time (none when 0) is killed, so one stuck match cannot hold the whole run.
class WorkerPool {
public:
    using Prepare = std::function<WorkerCommand(std::size_t index)>;
    using Finished = std::function<void(std::size_t index, WorkerResult result)>;

    static void Run(const std::string& program, std::size_t count, int jobs, const Prepare& prepare,
                    const Finished& finished, double patienceSeconds = 0.0);
};

}  // namespace arena
