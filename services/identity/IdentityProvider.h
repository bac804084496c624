#pragma once
// The platform's identifier service, called with two callbacks; exactly one of them should run,
// from any thread, or neither (a provider that never answers).

#include <functional>
#include <string>

namespace Keldrin::Identity {

class IdentityProvider {
public:
    using SuccessCallback = std::function<void(const std::string& id)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    virtual ~IdentityProvider() = default;
    virtual void GetAppId(SuccessCallback onSuccess, ErrorCallback onError) = 0;
};

} // namespace Keldrin::Identity
