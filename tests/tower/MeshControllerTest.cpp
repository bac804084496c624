// The tower controller's emission loop, hold input and chunk bookkeeping, with expectations worked
// out from the rules: 5 blocks a second idle, intervals of 1 / speed, leftovers carried as offsets.
#include "tower/MeshControllerFixture.h"

#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KeldrinTest {
namespace {

using Keldrin::GameMode;

class MeshControllerTest : public MeshControllerFixture {
protected:
    void SetUp() override {
        MeshControllerFixture::SetUp();
        Construct(*mesh);
    }
    std::vector<float> Offsets() const {
        std::vector<float> out;
        for (const auto& m : mesh->made) {
            out.push_back(m.offset);
        }
        return out;
    }
};

struct EmissionCase {
    const char* name;
    bool warm;                 // The order had a next block in the previous frame
    bool paused;
    GameMode mode;
    std::vector<float> frames; // Frame times
    std::vector<float> offsets;// Offsets of the emissions, one block each at 1 per emission
    float carried;             // Time towards the next emission after the frames
};

TEST_F(MeshControllerTest, EmissionFollowsAccumulatedTime) {
    const EmissionCase cases[] = {
        // 0.5 - 0.2 = 0.3, then 0.3 - 0.2 = 0.1; 0.1 is below the interval and waits.
        {"half a second idle", true, false, GameMode::Auto, {0.5f}, {0.3f, 0.1f}, 0.1f},
        {"below the interval", true, false, GameMode::Auto, {0.1f}, {}, 0.1f},
        // 0.2 reaches the interval, but nothing is left over it yet; the next 0.2 leaves 0.2.
        {"exactly one interval", true, false, GameMode::Auto, {0.2f, 0.2f}, {0.2f}, 0.2f},
        {"carry across frames", true, false, GameMode::Auto, {0.15f, 0.15f}, {0.1f}, 0.1f},
        // Blocks have just become available: one emission at once, the clock restarted.
        {"rising edge", false, false, GameMode::Auto, {0.05f}, {0.0f}, 0.0f},
        {"paused", true, true, GameMode::Auto, {0.5f}, {}, 0.0f},
        {"tap mode", true, false, GameMode::Tap, {0.5f}, {}, 0.0f},
    };
    for (const EmissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        StartHall();
        if (c.warm) {
            mesh->Tick(0.0f);      // The rising edge, out of the way
            mesh->made.clear();
        }
        mesh->SetLastDoorTime(1.0f);
        if (c.paused) {
            mesh->Pause();
        }
        mesh->SetMode(c.mode);
        float total = 0.0f;
        for (float dt : c.frames) {
            mesh->Tick(dt);
            total += dt;
        }
        std::vector<float> got = Offsets();
        ASSERT_EQ(got.size(), c.offsets.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.offsets[i], 1e-5f) << "emission " << i;
        }
        EXPECT_NEAR(mesh->TimeFromLastGen(), c.carried, 1e-5f);
        // The door cool-down runs in every mode and while paused.
        EXPECT_NEAR(mesh->LastDoorTime(), 1.0f - total, 1e-5f);
    }
}

TEST_F(MeshControllerTest, LongFrameThroughTheFrameLoopCatchesUpOnceTheCapIsRaised) {
    Engine::FrameLoop loop;
    Engine::Time::SetMaximumDeltaTime(1.0f);
    auto& o = Engine::GameObject::Create("Tower");
    ownedMesh.reset();
    mesh = &o.AddComponent<RecordingMesh>();
    MakeSequence();
    Construct(*mesh);
    StartHall();
    loop.RunFrame(0.0);
    mesh->made.clear();
    loop.RunFrame(0.5);
    EXPECT_EQ(Offsets().size(), 2u);
    EXPECT_NEAR(mesh->TimeFromLastGen(), 0.1f, 1e-5f);
    Engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
}

TEST_F(MeshControllerTest, BoostersMultiplyTheBlocksOfAnEmission) {
    struct Case {
        bool doubleSpeed, speedBooster;
        size_t blocks;
    };
    for (Case c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 4}, Case{true, true, 8}}) {
        SCOPED_TRACE(std::to_string(c.blocks));
        doubleSpeed->IsEnabled = c.doubleSpeed;
        speed->IsEnabled = c.speedBooster;
        Fresh();
        mesh->UpdateSpeed();
        EXPECT_EQ(mesh->BlocksPerClick(), static_cast<int32_t>(c.blocks));
        StartHall();
        mesh->Tick(0.0f);
        EXPECT_EQ(mesh->made.size(), c.blocks);
    }
    // The permanent count is the base the boosters multiply, applied by the next recount.
    mesh->SetBlockPerClickPermanent(3);
    EXPECT_EQ(mesh->BlocksPerClick(), 8);
    mesh->UpdateSpeed();
    EXPECT_EQ(mesh->BlocksPerClick(), 24);
}

TEST_F(MeshControllerTest, TapModeHandsOutPerTapAndSkipsWhilePaused) {
    StartHall();
    mesh->SetMode(GameMode::Tap);
    mesh->Tick(0.3f);
    EXPECT_TRUE(mesh->made.empty());
    mesh->GenerateBlockPerTap(3);
    EXPECT_EQ(Offsets(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(mesh->TimeFromLastGen(), 0.0f);
    mesh->Pause();
    mesh->GenerateBlockPerTap(3);
    EXPECT_EQ(mesh->made.size(), 3u);
}

TEST_F(MeshControllerTest, TheLastBlocksOfAnOrderEndTheEmissionAndAskForTheNextFloor) {
    StartHall();
    mesh->GenerateBlocksWithOffset(1000, 0.0f);
    const size_t handedOut = mesh->made.size();
    EXPECT_GT(handedOut, 0u);
    EXPECT_LT(handedOut, 1000u);
    EXPECT_FALSE(sequence->HasNext());
    mesh->GenerateBlocksWithOffset(3, 0.0f);
    EXPECT_EQ(mesh->made.size(), handedOut);
}

struct InputCase {
    const char* name;
    GameMode mode;
    bool holding;        // Holding before the frame
    bool next;           // The order has a next block
    bool pressing;
    bool holdManager;    // The hold-manager booster runs
    bool clicked;        // The press is over a tappable object
    bool primed;         // A frame has reset the hint timer before
    bool paused;
    // Expected
    bool hold;
    size_t emitted;
    int hints;
    float holdTime;
};

TEST_F(MeshControllerTest, SetInputSwitchesHoldAndHints) {
    constexpr float dt = 0.1f;
    const InputCase cases[] = {
        {"press starts holding", GameMode::Auto, false, true, true, false, false, false, false, true, 1, 0, 0.001f},
        {"the booster holds for the player", GameMode::Auto, false, true, false, true, false, false, false, true, 1, 0, 0.001f},
        {"holding goes on", GameMode::Auto, true, true, true, false, false, false, false, true, 0, 0, 0.001f},
        {"release ends holding", GameMode::Auto, true, true, false, false, false, false, false, false, 0, 0, 0.001f},
        // Nothing to build ends holding; the count-down starts from 5 s before any reset.
        {"order used up", GameMode::Auto, true, false, true, false, false, false, false, false, 0, 0, 4.9f},
        {"nothing to build hints at once", GameMode::Auto, false, false, true, false, false, true, false, false, 0, 1, 0.5f},
        {"no hint over an object", GameMode::Auto, false, false, true, false, true, true, false, false, 0, 0, 0.001f},
        {"tap mode ignores input", GameMode::Tap, false, true, true, false, false, false, false, false, 0, 0, 5.0f},
        {"paused holding hands out nothing", GameMode::Auto, false, true, true, false, false, false, true, true, 0, 0, 0.001f},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ui.HoldOff();
        light.HoldOff();
        if (c.next) {
            StartHall();
        }
        if (c.primed) {
            mesh->SetInput(false, false, dt);
        }
        if (c.holding) {
            mesh->EnableHold();
        }
        mesh->made.clear();
        hold->IsEnabled = c.holdManager;
        mesh->SetMode(c.mode);
        if (c.paused) {
            mesh->Pause();
        }
        mesh->SetInput(c.pressing, c.clicked, dt);
        EXPECT_EQ(mesh->IsHold(), c.hold);
        EXPECT_EQ(ui.IsHoldLook(), c.hold);
        EXPECT_EQ(light.IsHoldOn(), c.hold);
        EXPECT_EQ(mesh->BlocksSpeed(), c.hold ? 20 : 5);
        EXPECT_EQ(mesh->made.size(), c.emitted);
        EXPECT_EQ(mesh->hints, c.hints);
        EXPECT_NEAR(mesh->HoldTime(), c.holdTime, 1e-5f);
    }
}

TEST_F(MeshControllerTest, HoldingSwitchesTheHudAndLightsBeforeItsEmission) {
    StartHall();
    std::vector<std::pair<bool, bool>> seen;
    mesh->onCreate = [&] { seen.push_back({ui.IsHoldLook(), light.IsHoldOn()}); };
    mesh->EnableHold();
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(mesh->TimeFromLastGen(), 0.0f);
    EXPECT_NEAR(mesh->TimeToNextGen(), 1.0f / 20.0f, 1e-6f);
    mesh->DisableHold();
    EXPECT_FALSE(ui.IsHoldLook());
    EXPECT_FALSE(light.IsHoldOn());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(MeshControllerTest, HoldingWithNothingToBuildHintsEveryHalfSecond) {
    mesh->SetInput(false, false, 0.2f);
    std::vector<int> hintFrames;
    for (int frame = 1; frame <= 7; ++frame) {
        int before = mesh->hints;
        mesh->SetInput(true, false, 0.2f);
        if (mesh->hints > before) {
            hintFrames.push_back(frame);
        }
    }
    // 0.001 runs out at once; then 0.5 lasts three frames of 0.2 s.
    EXPECT_EQ(hintFrames, (std::vector<int>{1, 4, 7}));
}

TEST_F(MeshControllerTest, HoldSpeedAppliesAtOnceOnlyWhileHolding) {
    StartHall();
    mesh->SetHoldSpeed(33);
    EXPECT_EQ(mesh->BlocksSpeed(), 5);
    mesh->SetInput(true, false, 0.1f);
    EXPECT_EQ(mesh->BlocksSpeed(), 33);
    EXPECT_NEAR(mesh->TimeToNextGen(), 1.0f / 33.0f, 1e-6f);
    mesh->SetHoldSpeed(40);
    EXPECT_EQ(mesh->BlocksSpeed(), 40);
    mesh->SetInput(false, false, 0.1f);
    EXPECT_EQ(mesh->BlocksSpeed(), 5);
    EXPECT_EQ(mesh->HoldSpeed(), 40);
}

TEST_F(MeshControllerTest, ChunkIndexAndBounds) {
    map->Height = 5;
    sequence->Offset = 7;
    struct Index {
        int x, y, z, chunk;
    };
    for (Index c : {Index{14, 3, 14, 0}, Index{15, 3, 14, 1}, Index{14, 3, 15, 2}, Index{15, 3, 15, 3},
                    Index{14, 4, 14, 4}, Index{15, 4, 0, 5}, Index{0, 4, 29, 6}, Index{29, 30, 29, 7}}) {
        EXPECT_EQ(mesh->PositionToChunkIndex(c.x, c.y, c.z), c.chunk) << c.x << " " << c.y << " " << c.z;
    }
    struct Bounds {
        int chunk;
        glm::ivec3 from, to;
    };
    // Lower band rows [0, Height - 1), upper band [Height - 1, Height + Offset).
    for (Bounds c : {Bounds{0, {0, 0, 0}, {15, 4, 15}}, Bounds{1, {15, 0, 0}, {30, 4, 15}},
                     Bounds{2, {0, 0, 15}, {15, 4, 30}}, Bounds{3, {15, 0, 15}, {30, 4, 30}},
                     Bounds{4, {0, 4, 0}, {15, 12, 15}}, Bounds{5, {15, 4, 0}, {30, 12, 15}},
                     Bounds{6, {0, 4, 15}, {15, 12, 30}}, Bounds{7, {15, 4, 15}, {30, 12, 30}}}) {
        mesh->CalculateBounds(c.chunk);
        EXPECT_EQ(mesh->From(), c.from) << c.chunk;
        EXPECT_EQ(mesh->To(), c.to) << c.chunk;
    }
    // A tower taller than the grid rebuilds no row past its top.
    sequence->Offset = 60;
    mesh->CalculateBounds(4);
    EXPECT_EQ(mesh->To().y, Keldrin::BlockGrid::Height);
}

TEST_F(MeshControllerTest, ManyChangesInAChunkRebuildItOnceAfterTheFrame) {
    map->Height = 6;
    for (int x = 0; x < 10; ++x) {
        mesh->RedrawChunk(x, 1, 2);     // Chunk 0, ten times
    }
    mesh->RedrawChunk(20, 1, 2);        // Chunk 1
    mesh->RedrawChunk(3);
    EXPECT_EQ(mesh->ToRedraw().size(), 3u);
    mesh->RedrawMarkedChunks();
    EXPECT_EQ(mesh->rebuilt, (std::vector<int32_t>{0, 1, 3}));
    EXPECT_TRUE(mesh->ToRedraw().empty());
    mesh->RedrawMarkedChunks();
    EXPECT_EQ(mesh->rebuilt.size(), 3u);
}

} // namespace
} // namespace KeldrinTest
