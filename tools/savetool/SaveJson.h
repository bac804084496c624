#pragma once
// The JSON form of the save records: keys are the records' field names.

#include "core/SaveData.h"
#include "engine/Resources.h"
#include "features/TournamentFeature.h"

namespace SaveTool {

Engine::Json ToJson(const Keldrin::SaveData& data);
Keldrin::SaveData SaveFromJson(const Engine::Json& json);                  // Throws std::runtime_error naming the key
Engine::Json ToJson(const Keldrin::TournamentFeature::Tournament& tournament);
Keldrin::TournamentFeature::Tournament TournamentFromJson(const Engine::Json& json);

} // namespace SaveTool
