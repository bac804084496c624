// Block meshes: a chunk of a dense worst-case band, a chunk of a typical shipped floor, and the baked
// floor with its merge of custom meshes. Vertices per second are reported; for chunks also the output
// bytes per second as a share of a plain memcpy of the same bytes measured in the same run.

#include "tower/BlockMeshBuilder.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>

namespace {

using Keldrin::BlockGrid;
using Keldrin::BlockMeshBuilder;
using Keldrin::MeshBlock;

// Grid cells keep pointers to these blocks, so a Kinds object must stay in place and outlive the
// grids filled from it.
struct Kinds {
    MeshBlock stone;
    MeshBlock brick;
    MeshBlock chair;
    std::shared_ptr<Engine::Mesh> chairMesh = std::make_shared<Engine::Mesh>();
    Kinds() {
        stone.Texture.Side = {1, 0};
        brick.Texture.Side = {2, 0};
        chair.Type = Keldrin::BlockModelType::Custom;
        chair.Group = Keldrin::BlockGroup::Furniture;
        // A chair of 12 boxes' worth of triangles, like the shipped model.
        std::vector<glm::vec3> v;
        std::vector<uint32_t> t;
        for (int i = 0; i < 96; ++i) {
            v.push_back({float(i % 4) * 0.1f, float(i / 4) * 0.05f, float(i % 3) * 0.1f});
        }
        // Each vertex is used once: the last triple starts at i = 93 and ends at 95, which makes
        // 32 triangles with no shared vertices.
        for (uint32_t i = 0; i + 2 < 96; i += 3) {
            t.insert(t.end(), {i, i + 1, i + 2});
        }
        chairMesh->SetVertices(v);
        chairMesh->SetTriangles(t);
        chair.Mesh = chairMesh;
    }
};

// Stores the address of the block, not a copy, and writes the cell's own position into its
// parameters.
void Put(BlockGrid& g, int x, int y, int z, MeshBlock& k) {
    auto& c = g.At(x, y, z);
    c.Block = &k;
    c.Parameters.X = x;
    c.Parameters.Y = y;
    c.Parameters.Z = z;
}

// Worst case: a checkerboard band, where no face is shared.
std::unique_ptr<BlockGrid> DenseBand(Kinds& k) {
    // Of the 15 * 6 * 15 = 1350 cells, the 675 with an even coordinate sum are filled.
    auto g = std::make_unique<BlockGrid>();
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 6; ++y) {
            for (int z = 0; z < 15; ++z) {
                // A step to a face neighbour changes the sum by one and flips its parity, so two
                // filled cells never touch by a face.
                if ((x + y + z) % 2 == 0) {
                    Put(*g, x, y, z, k.stone);
                }
            }
        }
    }
    return g;
}

// A typical floor: a plate, outer walls four high with windows, a ceiling.
std::unique_ptr<BlockGrid> TypicalFloor(Kinds& k, int chairs) {
    auto g = std::make_unique<BlockGrid>();
    for (int x = 7; x < 22; ++x) {
        for (int z = 7; z < 22; ++z) {
            Put(*g, x, 0, z, k.stone);
            Put(*g, x, 5, z, k.stone);
            bool wall = x == 7 || x == 21 || z == 7 || z == 21;
            // The wall test sits in the loop condition, so interior columns get no bricks.
            for (int y = 1; wall && y < 5; ++y) {
                // Windows are left out at height 2 where x + z divides by three: x = 7, z = 8 sums
                // to 15 and stays open.
                if (!(y == 2 && (x + z) % 3 == 0)) {
                    Put(*g, x, y, z, k.brick);
                }
            }
        }
    }
    int placed = 0;
    for (int x = 8; x < 21 && placed < chairs; ++x) {
        for (int z = 8; z < 21 && placed < chairs; ++z) {
            // Chairs stack four high before moving to the next z, then the next x. The count rises
            // with y, so 80 chairs fill 20 columns and the 81st stands alone at x = 9, y = 1, z =
            // 15. The interior has room for 13 * 13 * 4 = 676; a larger request stops there.
            for (int y = 1; y < 5 && placed < chairs; ++y, ++placed) {
                Put(*g, x, y, z, k.chair);
            }
        }
    }
    return g;
}

// Both buffers are written before the clock starts, so first-touch page costs stay out.
// DoNotOptimize and ClobberMemory keep the compiler from dropping the repeated copies.
double MemcpySeconds(size_t bytes, int repeat) {
    std::vector<char> a(bytes, 1), b(bytes);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

size_t OutputBytes(const Engine::Mesh& m) {
    return m.VertexCount() * (sizeof(glm::vec3) + sizeof(glm::vec2) + sizeof(Engine::Color) + sizeof(glm::vec3)) +
           m.Triangles().size() * sizeof(uint32_t);
}

// Takes ownership of the grid, but its cells still point into the caller's Kinds, which must live
// until this returns.
void ChunkBench(benchmark::State& state, std::unique_ptr<BlockGrid> grid, glm::ivec3 from, glm::ivec3 to) {
    BlockMeshBuilder builder(1, 30, 30, -0.40625f);
    Engine::Mesh mesh;
    Engine::Mesh translucent;
    // An unmeasured build lets the builder and both output meshes reach their size before counting
    // and timing start.
    builder.BuildChunk(*grid, from, to, mesh, translucent);
    Bench::AllocationCounter allocations;
    size_t vertices = 0;
    // The ratio to memcpy needs the seconds as a plain number here, so the loop has its own
    // stopwatch beside the library's.
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        builder.BuildChunk(*grid, from, to, mesh, translucent);
        vertices += mesh.VertexCount();
        benchmark::DoNotOptimize(mesh.Vertices().data());
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    size_t bytes = OutputBytes(mesh);
    // The copy is repeated once per iteration, so both times cover the same number of bytes. If
    // the builds take 0.10 s and the copies 0.01 s, vs_memcpy is 0.1, a tenth of the copying
    // speed.
    double copy = MemcpySeconds(bytes, static_cast<int>(state.iterations()));
    // The library divides this rate by its CPU time, while vs_memcpy rests on the wall clock.
    state.counters["vertices/s"] = benchmark::Counter(double(vertices), benchmark::Counter::kIsRate);
    state.counters["vs_memcpy"] = copy / seconds;
    state.counters["allocs/iter"] = double(allocations.Count()) / double(state.iterations());
}

void BM_BuildChunkDenseBand(benchmark::State& state) {
    Kinds k;
    ChunkBench(state, DenseBand(k), {0, 0, 0}, {15, 6, 15});
}
BENCHMARK(BM_BuildChunkDenseBand);

void BM_BuildChunkTypicalFloor(benchmark::State& state) {
    Kinds k;
    // The range covers the whole width and depth of the floor, and with no chairs there are no
    // custom meshes in it.
    ChunkBench(state, TypicalFloor(k, 0), {0, 0, 0}, {30, 6, 30});
}
BENCHMARK(BM_BuildChunkTypicalFloor);

void BM_BuildFloorWithCustomMeshes(benchmark::State& state) {
    Kinds k;
    auto grid = TypicalFloor(k, static_cast<int>(state.range(0)));
    BlockMeshBuilder builder(1, 30, 30, -0.40625f);
    builder.PrepopulatePool(100);
    Keldrin::InnerGrid inner{};
    size_t vertices = 0;
    for (auto _ : state) {
        Keldrin::MeshPtr translucent;
        Keldrin::MeshPtr floor = builder.BuildFloor(*grid, inner, 6, translucent);
        // The count is read before the mesh is moved into the pool, since floor is empty
        // afterwards.
        vertices += floor->VertexCount();
        // Both meshes go back each pass so that later builds can draw on the pool instead of
        // making new ones.
        builder.PutMeshInPool(std::move(floor));
        builder.PutMeshInPool(std::move(translucent));
    }
    state.counters["vertices/s"] = benchmark::Counter(double(vertices), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildFloorWithCustomMeshes)->Arg(0)->Arg(80)->Arg(81)->Arg(250);

} // namespace
