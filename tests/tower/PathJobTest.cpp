/*
 * Checks that path searches run in the background one after another and hand back whole results.
 * QueuePathJob gives the executor a search, a start, a goal and a placement number, and returns a
 * shared job; the test then waits for the executor or polls IsDone before it reads Result. The job
 * keeps its search alive, and its placement number lets a figure tell a late answer from a current
 * one.
 */
#include "tower/PathJob.h"

#include "tower/MapGenerator.h"
#include "tower/Npc.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include "engine/Log.h"
#include "engine/ThreadPool.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Keldrin {
namespace {

using Points = std::vector<std::pair<float, float>>;

std::shared_ptr<Algorithm> SearchOn(const std::vector<std::string>& rows)
{
    const auto width = static_cast<int32_t>(rows.front().size());
    const auto length = static_cast<int32_t>(rows.size());
    std::vector<int32_t> map(static_cast<size_t>(width * length), 0);
    for (int32_t y = 0; y < length; ++y)
        for (int32_t x = 0; x < width; ++x)
            map[static_cast<size_t>(x * length + y)] = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? -2 : 0;
    auto grid = std::make_shared<Grid2D>(width, length);
    grid->Generate(map.data(), length);
    return std::make_shared<Algorithm>(grid);
}

Points ResultOf(const PathJob& job)
{
    Points out;
    for (const GridVector& p : job.Result)
        out.emplace_back(p.x, p.y);
    return out;
}

class PathJobTest : public ::testing::Test {
protected:
    // Declared before the executor, which runs on it, so it is built first and destroyed last.
    Engine::ThreadPool _pool{2};
    MyExecutor _executor{_pool};
};

TEST_F(PathJobTest, JobsRunFirstInFirstOutOneAtATime)
{
    auto search = SearchOn(std::vector<std::string>(30, std::string(30, '.')));
    std::vector<std::shared_ptr<PathJob>> jobs;
    std::vector<int> inOrder(25, 0);
    for (int i = 0; i < 25; ++i) {
        jobs.push_back(QueuePathJob(_executor, search, GridVector{0.0f, static_cast<float>(i)}, GridVector{29.0f, static_cast<float>(i)}, 1));
        // Runs after job i and before job i + 1, which is queued after it.
        _executor.Execute([&, i] { inOrder[static_cast<size_t>(i)] = jobs[static_cast<size_t>(i)]->IsDone() ? 1 : 0; });
    }
    // The results are read after this returns. Each job has a row of its own, so a path given to
    // the wrong job would show by its y.
    _executor.WaitIdle();
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(inOrder[static_cast<size_t>(i)], 1) << "job " << i;
        const float y = static_cast<float>(i);
        EXPECT_EQ(ResultOf(*jobs[static_cast<size_t>(i)]), (Points{{0.0f, y}, {29.0f, y}})) << "job " << i;
    }
}

TEST_F(PathJobTest, AJobAskedBeforeAFloorChangeFinishesOnTheOldGrid)
{
    std::promise<void> gate;
    // A shared_future can be copied, so the lambda that holds it can be copied too. Its task
    // blocks the queue until set_value, which keeps both jobs waiting while the search is swapped.
    std::shared_future<void> open = gate.get_future().share();
    _executor.Execute([open] { open.wait(); });

    auto current = SearchOn({
        "...",
        "...",
    });
    auto before = QueuePathJob(_executor, current, GridVector{0, 0}, GridVector{2, 0}, 1);
    // The next floor: the old search is dropped by its owner while its job waits.
    current = SearchOn({
        ".#.",
        ".#.",
    });
    auto after = QueuePathJob(_executor, current, GridVector{0, 0}, GridVector{2, 0}, 1);
    // Has to come before WaitIdle, or the blocked first task would never end.
    gate.set_value();
    _executor.WaitIdle();
    EXPECT_EQ(ResultOf(*before), (Points{{0, 0}, {2, 0}}));
    // Done with an empty result means no way through, here because of the wall at x = 1; it is not
    // the same as unfinished.
    EXPECT_TRUE(after->IsDone());
    EXPECT_TRUE(after->Result.empty());
}

TEST_F(PathJobTest, AnErrorGivesAnEmptyPathAndOneLogLine)
{
    Engine::LogCapture log;
    // (30, 0) lies off a 3 x 1 grid, so the search throws. The job has to turn that into an empty
    // result and still become done, or a figure polling it would wait for ever.
    auto job = QueuePathJob(_executor, SearchOn({"..."}), GridVector{30, 0}, GridVector{0, 0}, 7);
    _executor.WaitIdle();
    EXPECT_TRUE(job->IsDone());
    EXPECT_TRUE(job->Result.empty());
    EXPECT_EQ(job->Placement, 7u);
    EXPECT_EQ(log.Count("There is no cell on the grid corresponding to position (30, 0)"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PathJobTest, AResultIsWholeOnceDoneIsSeen)
{
    auto search = SearchOn({
        ".....",
        ".###.",
        ".....",
    });
    auto job = QueuePathJob(_executor, search, GridVector{0, 1}, GridVector{4, 1}, 1);
    while (!job->IsDone())
        std::this_thread::yield(); // The main thread polls the flag, as a frame would
    // Round the wall along one long side; waypoints along a straight run stay, since an equal F
    // hands each later cell to the nearer one before it.
    ASSERT_EQ(job->Result.size(), 7u);
    EXPECT_EQ(ResultOf(*job).front(), (std::pair<float, float>{0.0f, 1.0f}));
    EXPECT_EQ(ResultOf(*job).back(), (std::pair<float, float>{4.0f, 1.0f}));
    for (const GridVector& p : job->Result)
        EXPECT_FALSE(p.y == 1.0f && p.x > 0.0f && p.x < 4.0f) << "on the wall at " << p.x;
    _executor.WaitIdle();
}

TEST_F(PathJobTest, TwentyFiveFiguresAskingAtOnceEachGetTheirOwnPath)
{
    const std::vector<std::string> rows = {
        "..........", ".####.###.", ".#......#.", ".#.####.#.", "...#..#...",
        ".#.#..#.#.", ".#......#.", ".###.####.", "..........", "....##....",
    };
    auto search = SearchOn(rows);
    std::vector<std::shared_ptr<PathJob>> jobs;
    std::vector<std::pair<GridVector, GridVector>> asked;
    for (int i = 0; i < 25; ++i) {
        // Starts lie on rows 0 and 8, which have no walls. Some goals are blocked, such as (5, 9)
        // for i = 5, so empty paths are compared as well.
        const GridVector start{static_cast<float>(i % 10 == 1 ? 0 : i % 10), i < 10 ? 0.0f : 8.0f};
        const GridVector goal{static_cast<float>((i * 7) % 10), i % 2 ? 9.0f : 4.0f};
        asked.emplace_back(start, goal);
        jobs.push_back(QueuePathJob(_executor, search, start, goal, static_cast<uint32_t>(i)));
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        while (!jobs[i]->IsDone())
            std::this_thread::yield();
        // The same search alone on a fresh grid.
        PathJob alone;
        alone.Start = asked[i].first;
        alone.Goal = asked[i].second;
        alone.Search = SearchOn(rows);
        // Called directly, so it runs on this thread and Result is ready on return.
        RunPathJob(alone);
        EXPECT_EQ(ResultOf(*jobs[i]), ResultOf(alone)) << "job " << i;
        EXPECT_EQ(jobs[i]->Placement, i);
    }
    _executor.WaitIdle();
}

TEST_F(PathJobTest, ALatePathForAFigurePlacedAgainIsIgnored)
{
    auto search = SearchOn({"....", "....", "...."});
    Npc npc;
    npc.Placed();
    auto job = QueuePathJob(_executor, search, GridVector{0, 0}, GridVector{3, 2}, npc.Placement());
    npc.Placed(); // Back from its pool onto another floor before the search is done
    while (!job->IsDone())
        std::this_thread::yield();
    // Shows that a path was found, so the refusal below comes from the placement number, which the
    // job took before the second Placed.
    EXPECT_FALSE(job->Result.empty());
    EXPECT_FALSE(npc.TakePath(*job));
    EXPECT_TRUE(npc.Path().empty());
    EXPECT_FALSE(npc.IsGenerated());
    _executor.WaitIdle();
}

} // namespace
} // namespace Keldrin
