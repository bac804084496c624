#pragma once
// The games service on desktop: sign-in answers with a set result, the cloud is a folder inside the
// data folder ("<name>.cloud" with a "<name>.cloud.json" of its played time), scores are JSON lines.

#include "engine/Files.h"
#include "services/IGamesService.h"
#include "services/JsonLinesFile.h"

#include <string>

namespace Keldrin {

class DesktopGamesService final : public IGamesService {
public:
    DesktopGamesService(Engine::FileSystem& files, std::string cloudFolder, bool signInSucceeds = true);

    void Authenticate(std::function<void(bool signedIn)> done) override;
    bool IsAuthenticated() const override { return _signedIn; }
    void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) override;
    std::optional<std::vector<uint8_t>> ReadSavedGame(const std::string& name) override;
    bool WriteSavedGame(const std::string& name, const std::vector<uint8_t>& data, int64_t playedMinutes) override;

    const std::string& CloudFolder() const { return _folder; }
    int SignInAttempts() const { return _attempts; }

private:
    std::string PathOf(const std::string& name) const { return _folder + "/" + name + ".cloud"; }

    Engine::FileSystem* _files;
    std::string _folder;
    bool _signInSucceeds;
    bool _signedIn = false;
    int _attempts = 0;
    JsonLinesFile _scores;
};

} // namespace Keldrin
