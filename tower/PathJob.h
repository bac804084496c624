#pragma once
// One background path search for a character: both passes on the floor's search, handed back
// through the record. The record and the search are shared, so a floor change or a figure going
// back to its pool frees nothing under a running job.

#include "core/MyExecutor.h"
#include "tower/PathFinding.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Keldrin {

struct PathJob {
    GridVector Start;
    GridVector Goal;
    std::shared_ptr<Algorithm> Search; // The floor's search when the job was asked for
    uint32_t Placement = 0;            // The figure's placement number when asked; a later one drops the path
    std::vector<GridVector> Result;    // Written by the job before Done
    std::atomic<bool> Done{false};

    bool IsDone() const { return Done.load(std::memory_order_acquire); } // Once true, Result is whole
};

// Runs both passes into the job's result; an error is logged and leaves the result empty. Sets Done last.
void RunPathJob(PathJob& job);

// Queues a job on the executor after every job queued before it.
std::shared_ptr<PathJob> QueuePathJob(MyExecutor& executor, std::shared_ptr<Algorithm> search, GridVector start,
                                      GridVector goal, uint32_t placement);

} // namespace Keldrin
