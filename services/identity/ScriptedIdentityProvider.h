#pragma once
// An identity provider that answers each call from a script: success, an invalid id, an error or no
// answer at all. Past the end of the script the last entry repeats; an empty script never answers.

#include "services/identity/IdentityProvider.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin::Identity {

class ScriptedIdentityProvider final : public IdentityProvider {
public:
    enum class Answer { Success, InvalidId, Error, NoAnswer };
    struct Attempt {
        Answer Kind = Answer::NoAnswer;
        std::string Text;   // The id (success, invalid id) or the error message
    };

    explicit ScriptedIdentityProvider(std::vector<Attempt> script) : _script(std::move(script)) {}

    void GetAppId(SuccessCallback onSuccess, ErrorCallback onError) override;
    int Calls() const { return _calls; }

    // "success:ID", "invalid" or "invalid:ID", "error" or "error:MESSAGE", "none"; none for anything else.
    static std::optional<Attempt> Parse(std::string_view text);

private:
    std::vector<Attempt> _script;
    int _calls = 0;
};

} // namespace Keldrin::Identity
