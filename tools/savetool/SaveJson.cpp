/*
 * Turns save and tournament records into JSON and back. The writers gather each list first and
 * then place it in one object, while the readers fetch values through small typed helpers built on
 * At. A missing key or a value of the wrong kind throws std::runtime_error naming the key, so the
 * caller gets no partly filled record. Key names are spelled out separately in each writer and its
 * reader, so a field must be added or renamed in both.
 */
#include "tools/savetool/SaveJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace SaveTool {
namespace {

using Engine::Json;
using namespace Keldrin;

// JSON has no infinities or NaN; they travel as strings.
Json Number(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

// Testing for an object first means that a list element of the wrong kind, say 5 where a task is
// expected, is reported as a missing key. The result refers into `json`, which must outlive it.
const Json& At(const Json& json, const char* key) {
    if (!json.is_object() || !json.contains(key)) {
        throw std::runtime_error(std::string("missing key \"") + key + "\"");
    }
    return json.at(key);
}

// The inverse of Number: exactly its three strings are accepted, and any other text, "inf" or
// "1.5" for instance, falls through to the error below.
double Double(const Json& json, const char* key) {
    const Json& v = At(json, key);
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (s == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (s == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    if (!v.is_number()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    }
    return v.get<double>();
}

// Wraps a bare list element under a throwaway key so that it gets Double's handling of "NaN" and
// the infinities. An error therefore names "v".
double Element(const Json& v) {
    Json wrapper = {{"v", v}};
    return Double(wrapper, "v");
}

// Reads through int64_t and then checks the range of T, so 3000000000 for an int32_t is refused
// and not wrapped to -1294967296. A fraction such as 2.5 is refused earlier, as not an integer.
template <typename T>
T Integer(const Json& json, const char* key) {
    const Json& v = At(json, key);
    if (!v.is_number_integer()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
    }
    auto value = v.get<int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    }
    return static_cast<T>(value);
}

bool Bool(const Json& json, const char* key) {
    const Json& v = At(json, key);
    if (!v.is_boolean()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not true or false");
    }
    return v.get<bool>();
}

std::string String(const Json& json, const char* key) {
    const Json& v = At(json, key);
    if (!v.is_string()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not a string");
    }
    return v.get<std::string>();
}

// Checked here so that the callers' loops run over a real list; an empty one is fine and adds
// nothing.
const Json& Array(const Json& json, const char* key) {
    const Json& v = At(json, key);
    if (!v.is_array()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    }
    return v;
}

Json FloorJson(const FloorSettings& f) {
    return Json{{"LayoutName", f.LayoutName}, {"PaletteName", f.PaletteName}, {"Deg", f.Deg}, {"FlipX", f.FlipX},
        {"FlipZ", f.FlipZ}, {"DeltaX", f.DeltaX}, {"DeltaZ", f.DeltaZ}, {"IsRandDelta", f.IsRandDelta},
        {"IsFixedRotation", f.IsFixedRotation}};
}

FloorSettings FloorFromJson(const Json& j) {
    // The arguments are positional, with neighbours of the same type (FlipX and FlipZ, DeltaX and
    // DeltaZ), so a swap would compile without a complaint.
    FloorSettings f(String(j, "LayoutName"), String(j, "PaletteName"), Integer<int32_t>(j, "Deg"), Bool(j, "FlipX"),
        Bool(j, "FlipZ"), Integer<int32_t>(j, "DeltaX"), Integer<int32_t>(j, "DeltaZ"), Bool(j, "IsRandDelta"));
    // The one optional key: without it the floor keeps the value that its constructor left.
    if (j.contains("IsFixedRotation")) {
        f.IsFixedRotation = Bool(j, "IsFixedRotation");
    }
    return f;
}

Json LocationJson(const LocationSettings& l) {
    Json resources = Json::array();
    for (ManagedDouble amount : l.ResourceAmounts) {
        // Amounts go through Number because a plain JSON number can't carry an infinity; Element
        // undoes this on reading.
        resources.push_back(Number(amount));
    }
    Json types = Json::array();
    for (const FloorTypeSettings& t : l.FloorTypes) {
        types.push_back({{"Tier", t.Tier.Value}, {"Pump", t.Pump.Value}, {"IsOpen", t.IsOpen}});
    }
    Json floors = Json::array();
    for (const FloorSettings& f : l.FloorsHistory) {
        floors.push_back(FloorJson(f));
    }
    Json milestones = Json::array();
    for (int32_t m : l.Milestones) {
        milestones.push_back(m);
    }
    Json characters = Json::array();
    for (const CharacterSettings& c : l.Characters) {
        characters.push_back({{"Name", c.Name}, {"Level", c.Level}});
    }
    Json tasks = Json::array();
    for (const TaskSettings& t : l.Tasks) {
        // The type travels as its number, so renumbering TaskType would change the meaning of JSON
        // already written.
        tasks.push_back({{"Type", static_cast<int32_t>(t.Type)}, {"IntStart", t.IntStart}, {"IntCurrent", t.IntCurrent},
            {"IntGoal", t.IntGoal}, {"Extra", t.Extra}, {"DoubleStart", Number(t.DoubleStart)},
            {"DoubleCurrent", Number(t.DoubleCurrent)}, {"DoubleGoal", Number(t.DoubleGoal)},
            {"IsCompleted", t.IsCompleted}, {"IsClaimed", t.IsClaimed}});
    }
    return Json{{"Index", l.Index}, {"Points", Number(l.Points)}, {"ResourceAmounts", resources},
        {"FloorTypes", types}, {"FloorsHistory", floors}, {"LastFloorCount", l.LastFloorCount},
        {"NextFloors", l.NextFloors}, {"LastTimestamp", l.LastTimestamp}, {"Milestones", milestones},
        {"Characters", characters}, {"Tasks", tasks}, {"DisplayedTasksCount", l.DisplayedTasksCount}};
}

LocationSettings LocationFromJson(const Json& j) {
    LocationSettings l;
    l.Index = Integer<int32_t>(j, "Index");
    l.Points = Double(j, "Points");
    for (const Json& v : Array(j, "ResourceAmounts")) {
        // An element may be a number or one of the special strings, so [1.5, "Infinity"] reads as
        // two amounts.
        l.ResourceAmounts.emplace_back(Element(v));
    }
    for (const Json& t : Array(j, "FloorTypes")) {
        l.FloorTypes.push_back({ManagedInt(Integer<int32_t>(t, "Tier")), ManagedInt(Integer<int32_t>(t, "Pump")),
            Bool(t, "IsOpen")});
    }
    for (const Json& f : Array(j, "FloorsHistory")) {
        l.FloorsHistory.push_back(FloorFromJson(f));
    }
    l.LastFloorCount = Integer<int32_t>(j, "LastFloorCount");
    for (const Json& v : Array(j, "NextFloors")) {
        // The one-key object carries the list's name, so a bad element is reported as
        // "NextFloors". Integer returns by value, so nothing refers to the temporary afterwards.
        l.NextFloors.push_back(Integer<int32_t>(Json{{"NextFloors", v}}, "NextFloors"));
    }
    l.LastTimestamp = Integer<int64_t>(j, "LastTimestamp");
    for (const Json& v : Array(j, "Milestones")) {
        l.Milestones.Add(Integer<int32_t>(Json{{"Milestones", v}}, "Milestones"));
    }
    for (const Json& c : Array(j, "Characters")) {
        l.Characters.push_back({String(c, "Name"), Integer<int32_t>(c, "Level")});
    }
    for (const Json& t : Array(j, "Tasks")) {
        TaskSettings task;
        // Read as a plain int32_t and cast, mirroring the cast in LocationJson.
        task.Type = static_cast<TaskType>(Integer<int32_t>(t, "Type"));
        task.IntStart = Integer<int32_t>(t, "IntStart");
        task.IntCurrent = Integer<int32_t>(t, "IntCurrent");
        task.IntGoal = Integer<int32_t>(t, "IntGoal");
        task.Extra = Integer<int32_t>(t, "Extra");
        task.DoubleStart = Double(t, "DoubleStart");
        task.DoubleCurrent = Double(t, "DoubleCurrent");
        task.DoubleGoal = Double(t, "DoubleGoal");
        task.IsCompleted = Bool(t, "IsCompleted");
        task.IsClaimed = Bool(t, "IsClaimed");
        l.Tasks.push_back(task);
    }
    l.DisplayedTasksCount = Integer<int32_t>(j, "DisplayedTasksCount");
    return l;
}

} // namespace

Json ToJson(const SaveData& data) {
    // Stays null when the save has no boosters at all, which keeps that case apart from a present
    // but empty list, written as [].
    Json boosters = nullptr;
    if (data.Boosters) {
        boosters = Json::array();
        for (const BoosterSettings& b : *data.Boosters) {
            boosters.push_back({{"Index", b.Index}, {"Value", b.Value}});
        }
    }
    Json locations = Json::array();
    for (const LocationSettings& l : data.Locations) {
        locations.push_back(LocationJson(l));
    }
    Json purchases = Json::array();
    for (const std::string& p : data.Purchases) {
        purchases.push_back(p);
    }
    return Json{{"Hard", data.Hard}, {"TutorialSteps", data.TutorialSteps}, {"Boosters", boosters},
        {"Locations", locations}, {"Purchases", purchases}, {"LastLocation", data.LastLocation}};
}

SaveData SaveFromJson(const Json& json) {
    SaveData data;
    data.Hard = Integer<int32_t>(json, "Hard");
    data.TutorialSteps = Integer<int32_t>(json, "TutorialSteps");
    // The key is required even when its value is null; leaving it out is an error and doesn't mean
    // "no boosters".
    const Json& boosters = At(json, "Boosters");
    if (!boosters.is_null()) {
        // Created before the loop, so that [] gives a present, empty list where null gives none.
        data.Boosters.emplace();
        for (const Json& b : Array(json, "Boosters")) {
            data.Boosters->push_back({Integer<int32_t>(b, "Index"), Integer<int64_t>(b, "Value")});
        }
    }
    for (const Json& l : Array(json, "Locations")) {
        data.Locations.push_back(LocationFromJson(l));
    }
    for (const Json& p : Array(json, "Purchases")) {
        // The same wrapping as for milestones, here so that a purchase that isn't a string is
        // reported under "Purchases".
        data.Purchases.Add(String(Json{{"Purchases", p}}, "Purchases"));
    }
    data.LastLocation = Integer<int32_t>(json, "LastLocation");
    return data;
}

Json ToJson(const TournamentFeature::Tournament& t) {
    Json players = Json::array();
    for (const TournamentFeature::Player& p : t.Players) {
        players.push_back({{"Number", p.Number}, {"Floors", p.Floors}, {"Name", p.Name}, {"IsPlayer", p.IsPlayer}});
    }
    // Start time is written as an integer, but duration, scale and seed go through Number, so a
    // value that isn't finite survives as a string.
    return Json{{"StartTimestamp", t.StartTimestamp}, {"Duration", Number(t.Duration)},
        {"ResultScale", Number(t.ResultScale)}, {"Seed", Number(t.Seed)}, {"Players", players},
        {"ViewedResults", t.ViewedResults}};
}

TournamentFeature::Tournament TournamentFromJson(const Json& json) {
    // Collected first because the tournament is built by a single constructor call, which then
    // takes over the list.
    std::vector<TournamentFeature::Player> players;
    for (const Json& p : Array(json, "Players")) {
        players.emplace_back(Integer<int32_t>(p, "Number"), Integer<int32_t>(p, "Floors"), String(p, "Name"),
            Bool(p, "IsPlayer"));
    }
    return TournamentFeature::Tournament(Integer<int64_t>(json, "StartTimestamp"),
        static_cast<float>(Double(json, "Duration")), static_cast<float>(Double(json, "ResultScale")),
        static_cast<float>(Double(json, "Seed")), std::move(players), Bool(json, "ViewedResults"));
}

} // namespace SaveTool
