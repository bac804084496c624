/*
 * Turns a save or a tournament into bytes and back, passing the fields through a binary reader or
 * writer over an XOR stream over a memory buffer. The main file is written front to back as
 * version, body, dictionary and dictionary length, but read from its end, since floors in the body
 * refer to names by dictionary index. Writer and reader must list the same fields in the same
 * order, as the bytes carry no field markers. Values that do not fit their field raise
 * SaveWriteError, and a layout that does not add up raises SaveFormatError.
 */
#include "core/SaveFormat.h"

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/MemoryStream.h"
#include "core/SaveFormatError.h"
#include "core/XorStream.h"

#include <cmath>
#include <limits>

namespace Keldrin {
namespace {

// Main and tournament files share this key, for writing and reading alike, so changing a byte
// makes existing files unreadable.
constexpr std::array<uint8_t, 8> XorKey = {0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xB4, 0x6D, 0xF0};

// Smallest encoded sizes, used to check counts against the bytes left before allocating.
constexpr int64_t MinStringSize = 1;
constexpr int64_t BoosterSize = 1 + 8;
// Two bytes of tier, one of pump and one for the open flag.
constexpr int64_t FloorTypeSize = 4;
constexpr int64_t PackedFloorSize = 4;
constexpr int64_t MinCharacterSize = MinStringSize + 4;
// Type byte, four int32 values, three doubles and two flags: 1 + 16 + 24 + 2 = 43 bytes.
constexpr int64_t TaskSize = 1 + 4 * 4 + 8 * 3 + 2;
// The 35 bytes of a location whose lists are all empty, with the terms in file order. A field
// added to WriteLocation should be counted here too, or the check on the number of locations
// becomes looser.
constexpr int64_t MinLocationSize = 1 + 8 + 1 + 1 + 4 + 4 + 1 + 8 + 1 + 1 + 1 + 4;
constexpr int64_t MinPlayerSize = 4 + 4 + MinStringSize + 1;
// The uint32 dictionary length that closes the main file; it does not count itself.
constexpr int64_t TrailerSize = 4;
// Each floor copies its two names out of the dictionary, so a short file naming one long name from
// many floors could ask for memory growing with the square of its size. Writer and reader both
// refuse a save whose floors copy more name bytes than this per byte of the file.
constexpr int64_t MaxNameBytesPerFileByte = 32;

int64_t NameBytes(const FloorSettings& floor) {
    return static_cast<int64_t>(floor.LayoutName.size() + floor.PaletteName.size());
}

// Callers rely on this not returning: the casts that follow their range checks would otherwise cut
// the value.
[[noreturn]] void Refuse(const std::string& what) { throw SaveWriteError("Saving refused: " + what); }

// Takes an int64 so that an int32 argument arrives unchanged and is refused rather than wrapped: a
// plain cast would store 256 as 0 and -1 as 255.
uint8_t CheckedByte(int64_t value, const char* field) {
    if (value < 0 || value > 255) {
        Refuse(std::string(field) + " = " + std::to_string(value) + " does not fit 0..255");
    }
    return static_cast<uint8_t>(value);
}

uint8_t CheckedCount(size_t count, const char* what) {
    if (count > 255) {
        Refuse(std::string("too many ") + what + ": " + std::to_string(count) + " (at most 255)");
    }
    return static_cast<uint8_t>(count);
}

// Packs a floor into 32 bits: layout index in bits 0-7, palette index in 8-15, DeltaX in 16-20,
// DeltaZ in 21-25, three flags in 26-28 and quarter turns in 29-31. Both indexes come from
// GetStringIndex, whose limit of 255 names keeps them at 254 or less, so they cannot spill into
// the next field. Indexes 2 and 3, shifts -1 and 0, no flags and 90 degrees give 0x21EE0302.
uint32_t PackFloor(const FloorSettings& floor, int32_t layoutIndex, int32_t paletteIndex) {
    // Five bits hold 0..31, and adding 15 moves -15..16 onto exactly that range.
    if (floor.DeltaX < -15 || floor.DeltaX > 16 || floor.DeltaZ < -15 || floor.DeltaZ > 16) {
        Refuse("floor shift " + std::to_string(floor.DeltaX) + ":" + std::to_string(floor.DeltaZ) +
            " outside -15..16 (" + floor.ToString() + ")");
    }
    // The remainder takes the sign of the dividend, so only angles from -360 on give a quarter turn.
    if (floor.Deg % 90 != 0 || floor.Deg < -360) {
        Refuse("floor rotation " + std::to_string(floor.Deg) + " is not a quarter turn from -360 on (" +
            floor.ToString() + ")");
    }
    // Adding 360 lifts negative angles to zero or above, in 64 bits so that a large angle cannot
    // overflow. -90 becomes 270, or 3 quarters; 450 becomes 90, or 1 quarter, and so is read back
    // as 90.
    uint32_t quarters = static_cast<uint32_t>(((static_cast<int64_t>(floor.Deg) + 360) % 360) / 90);
    return static_cast<uint32_t>(layoutIndex) | static_cast<uint32_t>(paletteIndex) << 8 |
        static_cast<uint32_t>(floor.DeltaX + 15) << 16 | static_cast<uint32_t>(floor.DeltaZ + 15) << 21 |
        static_cast<uint32_t>(floor.IsRandDelta) << 26 | static_cast<uint32_t>(floor.FlipX) << 27 |
        static_cast<uint32_t>(floor.FlipZ) << 28 | quarters << 29;
}

// Reverses PackFloor once both indexes are known to lie inside the names read from the same file.
// The offset serves only the error messages, while nameBytesLeft is one budget for all floors of
// the save and is lowered here.
FloorSettings UnpackFloor(uint32_t packed, const std::vector<std::string>& names, int64_t offset,
    int64_t& nameBytesLeft) {
    uint32_t layout = packed & 0xFF;
    uint32_t palette = (packed >> 8) & 0xFF;
    if (layout >= names.size() || palette >= names.size()) {
        throw SaveFormatError("Floor at offset " + std::to_string(offset) + " names dictionary entries " +
            std::to_string(layout) + " and " + std::to_string(palette) + " of only " + std::to_string(names.size()));
    }
    // Charged before the strings are copied, so a save over the budget fails without making the
    // copy that exceeds it.
    nameBytesLeft -= static_cast<int64_t>(names[layout].size() + names[palette].size());
    if (nameBytesLeft < 0) {
        throw SaveFormatError("Floors up to offset " + std::to_string(offset) + " copy more than " +
            std::to_string(MaxNameBytesPerFileByte) + " name bytes per byte of the file");
    }
    FloorSettings floor;
    floor.LayoutName = names[layout];
    floor.PaletteName = names[palette];
    // Undoes the shift by 15: a stored 14 is -1.
    floor.DeltaX = static_cast<int32_t>((packed >> 16) & 0x1F) - 15;
    floor.DeltaZ = static_cast<int32_t>((packed >> 21) & 0x1F) - 15;
    floor.IsRandDelta = (packed >> 26) & 1;
    floor.FlipX = (packed >> 27) & 1;
    floor.FlipZ = (packed >> 28) & 1;
    floor.Deg = static_cast<int32_t>(packed >> 29) * 90;
    return floor;
}

// Appends one location in the order ReadLocation expects. progress and nameBytes are running
// totals, and the two dictionary containers are shared by all locations, so a name used in several
// of them is stored once.
void WriteLocation(BinaryWriter& w, const LocationSettings& location, int32_t& progress, int64_t& nameBytes,
    std::unordered_map<std::string, int32_t>& stringToIndex, std::vector<std::string>& indexToString) {
    w.WriteByte(CheckedByte(location.Index, "location Index"));
    w.WriteDouble(location.Points);
    w.WriteByte(CheckedCount(location.ResourceAmounts.size(), "resources"));
    for (ManagedDouble amount : location.ResourceAmounts) {
        w.WriteDouble(amount);
    }
    w.WriteByte(CheckedCount(location.FloorTypes.size(), "floor types"));
    for (const FloorTypeSettings& type : location.FloorTypes) {
        if (type.Tier < 0 || type.Tier > 65535) {
            Refuse("floor type Tier = " + std::to_string(type.Tier.Value) + " does not fit 0..65535");
        }
        w.WriteUInt16(static_cast<uint16_t>(type.Tier.Value));
        w.WriteByte(CheckedByte(type.Pump, "floor type Pump"));
        w.WriteBool(type.IsOpen);
    }
    // The reader takes this count as an int32, so a larger one could not be read back.
    if (location.FloorsHistory.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        Refuse("too many floors");
    }
    int32_t floorCount = static_cast<int32_t>(location.FloorsHistory.size());
    // Added as unsigned because signed overflow is undefined. CountFloors in SaveStorage sums the
    // same way, so both give the same number for the same save.
    progress = static_cast<int32_t>(static_cast<uint32_t>(progress) + static_cast<uint32_t>(floorCount));
    w.WriteInt32(floorCount);
    for (const FloorSettings& floor : location.FloorsHistory) {
        int32_t layout = SaveFormat::GetStringIndex(floor.LayoutName, stringToIndex, indexToString);
        int32_t palette = SaveFormat::GetStringIndex(floor.PaletteName, stringToIndex, indexToString);
        w.WriteUInt32(PackFloor(floor, layout, palette));
        // Counts a name again for each floor that uses it, though the file holds it once, because
        // the reader copies it into each floor.
        nameBytes += NameBytes(floor);
    }
    w.WriteInt32(location.LastFloorCount);
    w.WriteByte(CheckedCount(location.NextFloors.size(), "next floors"));
    for (int32_t next : location.NextFloors) {
        // Stored as a signed byte, unlike the other one-byte values here, so negative entries are
        // valid.
        if (next < -128 || next > 127) {
            Refuse("next floor " + std::to_string(next) + " does not fit -128..127");
        }
        w.WriteSByte(static_cast<int8_t>(next));
    }
    w.WriteInt64(location.LastTimestamp);
    w.WriteByte(CheckedCount(location.Milestones.size(), "milestones"));
    for (int32_t milestone : location.Milestones) {
        w.WriteByte(CheckedByte(milestone, "milestone index"));
    }
    w.WriteByte(CheckedCount(location.Characters.size(), "characters"));
    for (const CharacterSettings& character : location.Characters) {
        WriteString(w, character.Name);
        w.WriteInt32(character.Level);
    }
    w.WriteByte(CheckedCount(location.Tasks.size(), "tasks"));
    for (const TaskSettings& task : location.Tasks) {
        w.WriteByte(CheckedByte(static_cast<int32_t>(task.Type), "task Type"));
        w.WriteInt32(task.IntStart);
        w.WriteInt32(task.IntCurrent);
        w.WriteInt32(task.IntGoal);
        w.WriteInt32(task.Extra);
        w.WriteDouble(task.DoubleStart);
        w.WriteDouble(task.DoubleCurrent);
        w.WriteDouble(task.DoubleGoal);
        w.WriteBool(task.IsCompleted);
        w.WriteBool(task.IsClaimed);
    }
    w.WriteInt32(location.DisplayedTasksCount);
}

// Mirror of WriteLocation: a change to the order or width of a field there must be made here as
// well, or the fields after it are read from the wrong bytes.
LocationSettings ReadLocation(BinaryReader& r, const std::vector<std::string>& names, int64_t& nameBytesLeft) {
    LocationSettings location;
    location.Index = r.ReadByte();
    location.Points = r.ReadDouble();
    // Either infinity becomes 150000, so points loaded from a file are not infinite; NaN passes
    // through unchanged.
    if (std::isinf(location.Points.Value)) {
        location.Points = SaveFormat::InfinitePointsReplacement;
    }
    int count = r.ReadByte();
    // The count is compared with the bytes left before anything is reserved, here and for each
    // list below, so a damaged count is caught before memory is set aside for it.
    r.RequireEntries(count, 8, "resources");
    location.ResourceAmounts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        location.ResourceAmounts.emplace_back(r.ReadDouble());
    }
    count = r.ReadByte();
    r.RequireEntries(count, FloorTypeSize, "floor types");
    location.FloorTypes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        FloorTypeSettings type;
        type.Tier = r.ReadUInt16();
        type.Pump = r.ReadByte();
        type.IsOpen = r.ReadBool();
        location.FloorTypes.push_back(type);
    }
    int32_t floors = r.ReadInt32();
    // This count is a full int32 from the file, so the check has to come before the cast to
    // size_t, which would turn -1 into a huge size.
    r.RequireEntries(floors, PackedFloorSize, "floors");
    location.FloorsHistory.reserve(static_cast<size_t>(floors));
    for (int32_t i = 0; i < floors; ++i) {
        // Taken before the read, so that an error names the first byte of the floor.
        int64_t at = r.Position();
        location.FloorsHistory.push_back(UnpackFloor(r.ReadUInt32(), names, at, nameBytesLeft));
    }
    location.LastFloorCount = r.ReadInt32();
    count = r.ReadByte();
    r.RequireEntries(count, 1, "next floors");
    location.NextFloors.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        location.NextFloors.push_back(r.ReadSByte());
    }
    location.LastTimestamp = r.ReadInt64();
    count = r.ReadByte();
    r.RequireEntries(count, 1, "milestones");
    location.Milestones.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        location.Milestones.Add(r.ReadByte());
    }
    count = r.ReadByte();
    r.RequireEntries(count, MinCharacterSize, "characters");
    location.Characters.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CharacterSettings character;
        character.Name = r.ReadString();
        character.Level = r.ReadInt32();
        location.Characters.push_back(std::move(character));
    }
    count = r.ReadByte();
    r.RequireEntries(count, TaskSize, "tasks");
    location.Tasks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        TaskSettings task;
        task.Type = static_cast<TaskType>(r.ReadByte());
        task.IntStart = r.ReadInt32();
        task.IntCurrent = r.ReadInt32();
        task.IntGoal = r.ReadInt32();
        task.Extra = r.ReadInt32();
        task.DoubleStart = r.ReadDouble();
        task.DoubleCurrent = r.ReadDouble();
        task.DoubleGoal = r.ReadDouble();
        task.IsCompleted = r.ReadBool();
        task.IsClaimed = r.ReadBool();
        location.Tasks.push_back(task);
    }
    location.DisplayedTasksCount = r.ReadInt32();
    return location;
}

} // namespace

std::span<const uint8_t> SaveFormat::Key() { return XorKey; }

// The map finds a known name and the vector keeps the order in which names will be written; both
// must grow together, as a name's index is its position in the vector. The names a, b, a give 0,
// 1, 0. An empty name takes an entry like any other.
int32_t SaveFormat::GetStringIndex(const std::string& value, std::unordered_map<std::string, int32_t>& stringToIndex,
    std::vector<std::string>& indexToString) {
    auto it = stringToIndex.find(value);
    if (it != stringToIndex.end()) {
        return it->second;
    }
    // Reached only for a new name, so a full dictionary still serves the names it holds, and the
    // 256th different name is the first to be refused.
    if (indexToString.size() >= static_cast<size_t>(MaxDictionarySize)) {
        throw SaveWriteError("Saving dictionary can't contain more than " + std::to_string(MaxDictionarySize) +
            " strings");
    }
    int32_t index = static_cast<int32_t>(indexToString.size());
    stringToIndex.emplace(value, index);
    indexToString.push_back(value);
    return index;
}

// Writes into memory only, so an exception leaves no file half written. WriteLocation fills the
// dictionary as a side effect, which is why the dictionary follows the locations. After an
// exception progress may hold a partial sum.
std::vector<uint8_t> SaveFormat::Write(const SaveData& settings, int32_t& progress) {
    // Reset here because WriteLocation only adds to it.
    progress = 0;
    MemoryStream buffer(4096);
    XorStream scrambled(buffer, XorKey);
    BinaryWriter w(scrambled);
    std::unordered_map<std::string, int32_t> stringToIndex;
    std::vector<std::string> indexToString;

    w.WriteByte(FormatVersion);
    w.WriteInt32(settings.Hard);
    w.WriteByte(CheckedByte(settings.LastLocation, "LastLocation"));
    w.WriteByte(CheckedByte(settings.TutorialSteps, "TutorialSteps"));
    w.WriteByte(CheckedCount(settings.Purchases.size(), "purchases"));
    for (const std::string& purchase : settings.Purchases) {
        WriteString(w, purchase);
    }
    if (settings.Boosters) {
        w.WriteByte(CheckedCount(settings.Boosters->size(), "boosters"));
        for (const BoosterSettings& booster : *settings.Boosters) {
            w.WriteByte(CheckedByte(booster.Index, "booster Index"));
            w.WriteInt64(booster.Value);
        }
    } else {
        // Absent boosters and an empty list are both stored as a zero count, and ReadBytes returns
        // both as absent.
        w.WriteByte(0);
    }
    w.WriteByte(CheckedCount(settings.Locations.size(), "locations"));
    int64_t nameBytes = 0;
    for (const LocationSettings& location : settings.Locations) {
        WriteLocation(w, location, progress, nameBytes, stringToIndex, indexToString);
    }

    // GetStringIndex admits at most 255 names, so the cast loses nothing.
    w.WriteByte(static_cast<uint8_t>(indexToString.size()));
    // Starts at 1 for the count byte, so a save without floors has a dictionary length of 1, the
    // least that ReadBytes accepts.
    uint32_t dictionaryLength = 1;
    for (const std::string& name : indexToString) {
        dictionaryLength += static_cast<uint32_t>(WriteString(w, name));
    }
    w.WriteUInt32(dictionaryLength);
    // Checked last because the limit depends on the size of the whole file, trailer included,
    // which is also the length ReadBytes uses. A 1000-byte file may copy up to 32000 name bytes.
    if (nameBytes > buffer.Length() * MaxNameBytesPerFileByte) {
        Refuse("the floors copy " + std::to_string(nameBytes) + " name bytes, more than " +
            std::to_string(MaxNameBytesPerFileByte) + " per byte of the file could be read back");
    }
    return buffer.TakeBytes();
}

// Adds the file name to format errors, which ReadBytes cannot know. Errors from reading the file
// itself pass through with their own type, so callers can tell them apart from damaged contents.
SaveData SaveFormat::Read(const std::string& path, Engine::FileSystem& files) {
    std::vector<uint8_t> bytes = files.ReadAll(path);
    try {
        return ReadBytes(std::move(bytes));
    } catch (const SaveFormatError& e) {
        throw SaveFormatError(Engine::FileName(path) + ": " + e.what());
    }
}

// Reads in three moves: the length at the end, then the dictionary it locates, then the body from
// the start. Each part must end exactly where the next begins, so a surplus or missing byte is an
// error even if the values look plausible.
SaveData SaveFormat::ReadBytes(std::vector<uint8_t> fileBytes) {
    MemoryStream file(std::move(fileBytes));
    XorStream scrambled(file, XorKey);
    BinaryReader r(scrambled);
    const int64_t length = scrambled.Length();
    // Guards the step back to the trailer. A 5-byte file passes here but fails the next check,
    // since the trailer and the version byte leave no room for a dictionary.
    if (length < TrailerSize + 1) {
        throw SaveFormatError("Saving is too short: " + std::to_string(length) + " bytes");
    }

    r.SetPosition(length - TrailerSize);
    uint32_t dictionaryLength = r.ReadUInt32();
    // The body holds at least the version byte before the dictionary.
    if (dictionaryLength < 1 || dictionaryLength > static_cast<uint64_t>(length - TrailerSize - 1)) {
        throw SaveFormatError("Saving dictionary length " + std::to_string(dictionaryLength) + " does not fit a " +
            std::to_string(length) + "-byte file");
    }
    // In a 100-byte file with a dictionary length of 20, the body is bytes 0-75, the dictionary
    // 76-95 and the trailer 96-99.
    const int64_t dictionaryStart = length - TrailerSize - dictionaryLength;
    // Keeps a damaged name length from reading on into the trailer.
    r.SetLimit(length - TrailerSize);
    r.SetPosition(dictionaryStart);
    int nameCount = r.ReadByte();
    r.RequireEntries(nameCount, MinStringSize, "dictionary names");
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(nameCount));
    for (int i = 0; i < nameCount; ++i) {
        names.push_back(r.ReadString());
    }
    // A dictionary that ends early or late means the length or the names are wrong, and then the
    // floors' indexes could pick wrong names.
    if (r.Position() != length - TrailerSize) {
        throw SaveFormatError("Saving dictionary ends at offset " + std::to_string(r.Position()) +
            ", its length says " + std::to_string(length - TrailerSize));
    }

    // The body may not read into the dictionary, and the byte counts checked below are measured
    // against this end.
    r.SetLimit(dictionaryStart);
    r.SetPosition(0);
    uint8_t version = r.ReadByte();
    // Only the current version is accepted. The trailer and dictionary have been parsed by now, so
    // a file that differs there fails with one of the errors above instead.
    if (version != FormatVersion) {
        throw SaveFormatError("Unsupported saving format version " + std::to_string(version));
    }
    SaveData data;
    data.Hard = r.ReadInt32();
    data.LastLocation = r.ReadByte();
    data.TutorialSteps = r.ReadByte();
    int count = r.ReadByte();
    r.RequireEntries(count, MinStringSize, "purchases");
    data.Purchases.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        data.Purchases.Add(r.ReadString());
    }
    count = r.ReadByte();
    r.RequireEntries(count, BoosterSize, "boosters");
    // Boosters stays unset for a zero count; emplace creates the list before it is filled.
    if (count > 0) {
        data.Boosters.emplace();
        data.Boosters->reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            BoosterSettings booster;
            booster.Index = r.ReadByte();
            booster.Value = r.ReadInt64();
            data.Boosters->push_back(booster);
        }
    }
    count = r.ReadByte();
    r.RequireEntries(count, MinLocationSize, "locations");
    data.Locations.reserve(static_cast<size_t>(count));
    // One budget for the whole save, handed by reference from location to location, equal to the
    // limit Write applied.
    int64_t nameBytesLeft = length * MaxNameBytesPerFileByte;
    for (int i = 0; i < count; ++i) {
        data.Locations.push_back(ReadLocation(r, names, nameBytesLeft));
    }
    // Bytes left between the last location and the dictionary show that a count or field was
    // misread, so the save is refused rather than returned in part.
    if (r.Position() != dictionaryStart) {
        throw SaveFormatError("Saving body ends at offset " + std::to_string(r.Position()) +
            " but the dictionary starts at " + std::to_string(dictionaryStart));
    }
    return data;
}

// A simpler layout than the main save: no version, dictionary or trailer, just the fixed fields
// followed by the player list. Changing it makes older tournament files unreadable without a
// version to tell them apart.
std::vector<uint8_t> SaveFormat::WriteTournament(const TournamentFeature::Tournament& tournament) {
    MemoryStream buffer(1024);
    XorStream scrambled(buffer, XorKey);
    BinaryWriter w(scrambled);
    w.WriteInt64(tournament.StartTimestamp);
    w.WriteSingle(tournament.Duration);
    w.WriteSingle(tournament.ResultScale);
    w.WriteSingle(tournament.Seed);
    w.WriteBool(tournament.ViewedResults);
    if (tournament.Players.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        Refuse("too many tournament players");
    }
    w.WriteInt32(static_cast<int32_t>(tournament.Players.size()));
    for (const TournamentFeature::Player& player : tournament.Players) {
        w.WriteInt32(player.Number);
        w.WriteInt32(player.Floors);
        WriteString(w, player.Name);
        w.WriteBool(player.IsPlayer);
    }
    return buffer.TakeBytes();
}

// Works as Read does. LoadTournament depends on a FileError arriving unchanged, because it treats
// the NotFound kind as having no tournament.
TournamentFeature::Tournament SaveFormat::ReadTournament(const std::string& path, Engine::FileSystem& files) {
    std::vector<uint8_t> bytes = files.ReadAll(path);
    try {
        return ReadTournamentBytes(std::move(bytes));
    } catch (const SaveFormatError& e) {
        throw SaveFormatError(Engine::FileName(path) + ": " + e.what());
    }
}

TournamentFeature::Tournament SaveFormat::ReadTournamentBytes(std::vector<uint8_t> fileBytes) {
    MemoryStream file(std::move(fileBytes));
    XorStream scrambled(file, XorKey);
    BinaryReader r(scrambled);
    // Each field is read in a statement of its own, because C++ does not fix the order in which
    // function arguments are evaluated and the reads must follow file order.
    int64_t start = r.ReadInt64();
    float duration = r.ReadSingle();
    float resultScale = r.ReadSingle();
    float seed = r.ReadSingle();
    bool viewed = r.ReadBool();
    int32_t count = r.ReadInt32();
    // A player takes at least 10 bytes: two int32 values, an empty name and a flag.
    r.RequireEntries(count, MinPlayerSize, "tournament players");
    std::vector<TournamentFeature::Player> players;
    players.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t number = r.ReadInt32();
        int32_t floors = r.ReadInt32();
        std::string name = r.ReadString();
        bool isPlayer = r.ReadBool();
        players.emplace_back(number, floors, std::move(name), isPlayer);
    }
    // The players come last, so leftover bytes mean that the count is wrong or the file is not a
    // tournament save.
    if (r.Remaining() != 0) {
        throw SaveFormatError("Tournament saving has " + std::to_string(r.Remaining()) + " bytes after its players");
    }
    // viewed stands before the players in the file but is the last argument here.
    return TournamentFeature::Tournament(start, duration, resultScale, seed, std::move(players), viewed);
}

} // namespace Keldrin
