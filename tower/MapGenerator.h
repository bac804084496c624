#pragma once
// Turns floor recipes into prepared floors on the 30 x 30 floor grid, makes their build orders,
// and reads the binary floor layouts.

#include "engine/Container.h"
#include "tower/BlockGrid.h"
#include "tower/BlockType.h"
#include "tower/Floor.h"
#include "tower/FloorType.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Keldrin {

class BlockCatalogue;
class ResourcesController;
class Sequence;
struct MeshBlock;
struct Palette;

// Reads little-endian values from memory; reading past the end throws, naming the resource.
class LayoutReader {
public:
    LayoutReader(std::span<const uint8_t> bytes, std::string_view resource) : _bytes(bytes), _resource(resource) {}

    uint8_t ReadByte(const char* what);
    int8_t ReadSByte(const char* what) { return static_cast<int8_t>(ReadByte(what)); }
    uint16_t ReadUInt16(const char* what);
    std::string ReadString(const char* what);
    void Require(size_t bytes, const char* what) const;  // Fails unless that many bytes are left
    size_t Position() const { return _position; }

private:
    [[noreturn]] void EndsEarly(const char* what) const;

    std::span<const uint8_t> _bytes;
    std::string_view _resource;
    size_t _position = 0;
};

class MapGenerator {
public:
    static constexpr const char* LayoutsPath = "Floors/Layouts/Binary/";
    static constexpr int GridSize = 30;          // The floor grid is GridSize x GridSize cells
    static constexpr size_t BufferCapacity = 2048;
    static constexpr int MaxFloorHeight = 32;    // Cell keys hold heights in five bits

    MapGenerator(ResourcesController& resources, Engine::Lazy<Sequence> sequence);
    ~MapGenerator();
    MapGenerator(const MapGenerator&) = delete;
    MapGenerator& operator=(const MapGenerator&) = delete;

    FloorType* Cur = nullptr;      // The floor whose blocks are being built
    int32_t Height = 6;            // Height in layers of the floor under construction
    FloorType* ForNext = nullptr;  // The next floor

    // The block catalogue; it must hold "error", drawn for names it lacks. Refuses the loaded
    // layouts that cannot give a build order.
    void SetBlocks(BlockCatalogue& blocks);
    // The catalogue entry named palette.Colors[id], or "error".
    MeshBlock* GetBlock(const Palette& palette, int32_t id);

    // Builds the next floor into ForNext and reports its recipe to analytics.
    FloorType& PrepareNextLevel(FloorSettings& settings);
    const FloorSettings* ForNextSettings() const { return ForNext ? &ForNext->Settings : nullptr; }
    // The next floor's order on top of the current one; then the next floor becomes current.
    std::vector<BlockInfo>& GenerateNextLevel();
    // Builds a floor and makes it current at once (redraws).
    FloorType& PrepareNextLevelSync(FloorSettings& settings);
    FloorType& PrepareNextLevelSyncFast(FloorSettings& settings);
    // Fills ForNext (made on first use) from a layout and a recipe. The recipe is changed in place
    // when the floor turns or draws its shift, so it gives the same floor again later.
    FloorType& Create(const Floor& floor, FloorSettings& settings);
    // Draw-only variant for old floors: no stairs, bonus objects, orders or random search, and no
    // blocks hidden under a ceiling. Marks the ceiling's cells in inner.
    FloorType& CreateFast(InnerGrid& inner, FloorSettings& settings);
    // The build order of cur on top of prev (none when nothing is below), written into the one
    // shared buffer, which is returned. Merges prev's ceiling with cur's floor plate first.
    static std::vector<BlockInfo>& RegenerateSequence(FloorType& cur, FloorType* prev);
    void Reset() { Height = 6; }
    // One entry turned by deg and mirrored about the grid centre, without the floor's shift.
    BlockType TransformEntry(const BlockType& e, int32_t deg, bool flipX, bool flipZ, bool isBonus = false) const {
        return Apply(e, MakeTransform(deg, flipX, flipZ), isBonus);
    }

    // Refuses a layout that cannot give a build order: one without a floor-plate block on its own
    // rectangle, or one whose height is outside 1 to MaxFloorHeight. Throws a resource error
    // naming the layout.
    static void CheckLayout(const Floor& floor, std::string_view name);

    // Flags of the layout format.
    static constexpr uint8_t _xsMask = 1;
    static constexpr uint8_t _ysMask = 2;
    static constexpr uint8_t _zsMask = 4;
    static constexpr uint8_t _dMask = 7;
    static constexpr uint8_t _itemMask = 64;

    // Reads the resource "Floors/Layouts/Binary/" + name.
    static Floor ConvertFromBytes(const std::string& name);
    // Reads a layout from memory; resource names it in errors.
    static Floor ConvertFromBytes(std::span<const uint8_t> bytes, std::string_view resource);
    // Reads one block list from the open reader.
    static std::vector<BlockType> LoadBlockTypes(LayoutReader& reader);

private:
    // Turn, mirror and shift of one recipe.
    struct Transform {
        int32_t Deg = 0;
        int32_t S = 0;
        int32_t C = 1;
        bool FlipX = false;
        bool FlipZ = false;
        int32_t Ox = 0;
        int32_t Oz = 0;
    };
    // Where a floor lands on the grid.
    struct Footprint {
        Transform T;
        int32_t X0 = 0, Z0 = 0, W = 0, L = 0;
        int32_t RefX = 0, RefZ = 0;   // Reference point of the outer walls
        glm::ivec3 Center{0, 0, 0};
    };
    // Looks names up without making a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Block kinds and names of one palette, resolved once.
    struct ResolvedPalette {
        std::vector<MeshBlock*> Kinds;
        std::vector<Name> Names;
    };

    static Transform MakeTransform(int32_t deg, bool flipX, bool flipZ);
    BlockType Turn(const BlockType& e, const Transform& t) const;
    void Mirror(BlockType& e, const Transform& t) const;
    BlockType Apply(const BlockType& e, const Transform& t, bool isBonus = false) const;
    Footprint Offsets(const Floor& floor, FloorSettings& settings, bool fast);
    void CentreOffsets(const Floor& floor, const Transform& t, int32_t& cx, int32_t& cz) const;
    void SearchShift(const Floor& floor, FloorSettings& settings, Transform& t, int32_t& cx, int32_t& cz, int32_t& dx, int32_t& dz);
    FloorType& TakeForNext(glm::ivec3 size);
    const ResolvedPalette& Resolve(const Palette& palette);
    const Floor& LoadFloor(const std::string& name);
    const Palette& GetPalette(const std::string& name);
    void Spiral(FloorType& f, const Footprint& fp);
    void SpiralPrint(FloorType& f, const Footprint& fp);
    void Snake(FloorType& f, const Footprint& fp, int32_t corner, bool linesOfX);
    void WalkOuterWalls(FloorType& f, int32_t startX, int32_t startZ);
    static bool OnGrid(int32_t x, int32_t z) { return x >= 0 && x < GridSize && z >= 0 && z < GridSize; }
    static std::vector<BlockInfo>& BlocksBuffer();

    ResourcesController& _resources;
    Engine::Lazy<Sequence> _sequence;
    BlockCatalogue* _blocks = nullptr;
    MeshBlock* _error = nullptr;
    std::array<std::array<bool, GridSize>, GridSize> _tempLast{};   // Cells visited by the walk
    glm::ivec3 _center{14, 0, 14};
    glm::ivec3 _around{14, 0, 14};
    std::array<std::array<uint8_t, GridSize>, GridSize> _wallsMap{}; // [x][z]: 1 under an outer wall
    std::vector<std::unique_ptr<FloorType>> _floors;                 // The two floors, reused
    std::unordered_map<const Palette*, ResolvedPalette> _palettes;
    std::unordered_map<std::string, const Floor*, NameHash, std::equal_to<>> _floorsByName;
    std::unordered_map<std::string, const Palette*, NameHash, std::equal_to<>> _palettesByName;
    std::string _floorText;
};

} // namespace Keldrin
