// Drawing a 100k-triangle mesh offscreen, and refilling a 30k-vertex dynamic mesh in place.
#include "engine/platform/SdlWindow.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>

namespace {

// A grid of quads with about the given triangle count, y from a ripple so normals vary.
void FillGrid(Engine::Mesh& mesh, int triangles, float phase) {
    // Two triangles per quad give a side of sqrt(triangles / 2), and the + 1 rounds up and keeps
    // the divisions by side away from zero. For 60000 that is 173 + 1 = 174, so 2 * 174 * 174 =
    // 60552 triangles on 175 * 175 = 30625 vertices.
    const int side = int(std::sqrt(double(triangles) / 2.0)) + 1;
    auto& v = mesh.EditVertices();
    auto& uv = mesh.EditUVs();
    auto& c = mesh.EditColors();
    auto& t = mesh.EditTriangles();
    // The loops below append, so without the clears a refill would add a second grid behind the
    // first.
    v.clear();
    uv.clear();
    c.clear();
    t.clear();
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) {
            float fx = float(x) / float(side), fz = float(z) / float(side);
            v.emplace_back(fx * 20.0f - 10.0f, 0.3f * std::sin(fx * 12.0f + phase), fz * 20.0f);
            uv.emplace_back(fx, fz);
            c.emplace_back(1.0f, 0.0f, 0.0f, 1.0f);
        }
    }
    // The vertex loops run to side inclusive, so a row holds side + 1 vertices and vertex (x, z)
    // has index z * row + x.
    const auto row = uint32_t(side + 1);
    for (uint32_t z = 0; z < uint32_t(side); ++z) {
        for (uint32_t x = 0; x < uint32_t(side); ++x) {
            uint32_t b = z * row + x;
            // Both triangles share the diagonal from b + row to b + 1 and wind the same way. With
            // row = 175, quad x = 2, z = 1 has b = 177 and gives 177, 352, 178 and 352, 353, 178.
            t.insert(t.end(), {b, b + row, b + 1, b + row, b + row + 1, b + 1});
        }
    }
    // Normals and bounds depend on the final positions, so they come after the fill.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

// Members are destroyed in reverse order, so the renderer goes before the window it draws to. The
// renderer stays null until Open succeeds.
struct GlSetup {
    Engine::SdlWindow window;
    std::unique_ptr<Engine::Renderer> renderer;
    std::string error;
    bool Open() {
        Engine::WindowOptions o;
        o.width = 256;
        o.height = 256;
        if (!window.Open(o, error)) {
            return false;
        }
        renderer = Engine::CreateGlRenderer();
        return true;
    }
};

Engine::CameraDraw Camera() {
    Engine::CameraDraw draw;
    // The grid spans x -10 to 10 and z 0 to 20, so the camera stands in front of its near edge and
    // looks at its centre, z = 10.
    draw.view.position = {0, 8, -6};
    draw.view.LookAt({0, 0, 10});
    draw.view.pixelWidth = 256;
    draw.view.pixelHeight = 256;
    return draw;
}

void BM_DrawMesh100kTriangles(benchmark::State& state) {
    GlSetup gl;
    if (!gl.Open()) {
        // SkipWithError does not leave the function; the return keeps the null renderer from being
        // used.
        state.SkipWithError(("no GL ES context: " + gl.error).c_str());
        return;
    }
    Engine::Mesh mesh;
    FillGrid(mesh, 100000, 0.0f);
    Engine::Material material(Engine::Shader::Find("Keldrin/Block"));
    // The item holds the addresses of mesh and material, so both must outlive the list.
    std::vector<Engine::RenderItem> items = {{&mesh, &material, glm::mat4(1.0f)}};
    Engine::RenderSettings settings;
    settings.fog = true;
    const Engine::CameraDraw camera = Camera();
    Engine::Image pixels;
    for (auto _ : state) {
        gl.renderer->BeginFrame(256, 256);
        gl.renderer->DrawCamera(camera, items, settings);
        gl.renderer->EndFrame();
        // Reading back waits for the GPU, so each iteration is one finished frame.
        gl.renderer->ReadScreen(pixels);
        gl.window.Present();
    }
    state.counters["triangles"] = double(mesh.TriangleCount());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Waiting for the GPU costs little CPU time, so the timing and the fps rate use wall time.
BENCHMARK(BM_DrawMesh100kTriangles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RefillDynamicMesh30kVertices(benchmark::State& state) {
    Engine::Mesh mesh;
    mesh.MarkDynamic();
    // A first fill outside the loop keeps the initial growth of the arrays out of the timing.
    FillGrid(mesh, 60000, 0.0f);
    float phase = 0.0f;
    for (auto _ : state) {
        // The moving phase changes the heights while the vertex and triangle counts stay the same.
        FillGrid(mesh, 60000, phase += 0.1f);
        mesh.MarkModified();
        benchmark::DoNotOptimize(mesh.Vertices().data());
    }
    state.counters["vertices"] = double(mesh.VertexCount());
}
BENCHMARK(BM_RefillDynamicMesh30kVertices)->Unit(benchmark::kMicrosecond);

void BM_RefillAndUploadDynamicMesh30kVertices(benchmark::State& state) {
    GlSetup gl;
    if (!gl.Open()) {
        state.SkipWithError(("no GL ES context: " + gl.error).c_str());
        return;
    }
    Engine::Mesh mesh;
    mesh.MarkDynamic();
    FillGrid(mesh, 60000, 0.0f);
    Engine::Material material(Engine::Shader::Find("Keldrin/Block"));
    // The item points at the mesh, so one list serves all the refills.
    std::vector<Engine::RenderItem> items = {{&mesh, &material, glm::mat4(1.0f)}};
    Engine::RenderSettings settings;
    const Engine::CameraDraw camera = Camera();
    Engine::Image pixels;
    float phase = 0.0f;
    for (auto _ : state) {
        FillGrid(mesh, 60000, phase += 0.1f);
        mesh.MarkModified();
        gl.renderer->BeginFrame(256, 256);
        gl.renderer->DrawCamera(camera, items, settings);
        gl.renderer->EndFrame();
        // The readback ends the iteration, so the upload and drawing of this refill fall inside
        // its time.
        gl.renderer->ReadScreen(pixels);
    }
    state.counters["vertices"] = double(mesh.VertexCount());
}
BENCHMARK(BM_RefillAndUploadDynamicMesh30kVertices)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
