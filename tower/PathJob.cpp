/*
 * Runs both path passes as one executor task and publishes the corner positions through the shared
 * job record.
 */
#include "tower/PathJob.h"

#include "engine/Log.h"

#include <exception>

namespace Keldrin {

void RunPathJob(PathJob& job)
{
    try {
        const auto path = job.Search->AStarSearch(job.Start, job.Goal);
        // Needs the goal kept by the pass above, so both run on the same search.
        const auto smooth = job.Search->AStarSearch(path);
        job.Result.reserve(smooth.size());
        for (const Cell* cell : smooth)
            job.Result.push_back(cell->Position);
    } catch (const std::exception& error) {
        job.Result.clear();
        Engine::Log::Exception(error, "Path search");
    }
    // Also set after a logged error, so a waiting caller is released.
    job.Done.store(true, std::memory_order_release);
}

std::shared_ptr<PathJob> QueuePathJob(MyExecutor& executor, std::shared_ptr<Algorithm> search, GridVector start,
                                      GridVector goal, uint32_t placement)
{
    auto job = std::make_shared<PathJob>();
    job->Start = start;
    job->Goal = goal;
    job->Search = std::move(search);
    job->Placement = placement;
    // The lambda's copy of the pointer keeps the record alive until the task has run.
    executor.Execute([job] { RunPathJob(*job); });
    return job;
}

} // namespace Keldrin
