#include "services/AppsFlyerAnalyticsServiceImplementor.h"

#include "core/AppIdentity.h"

namespace Keldrin {

void AppsFlyerAnalyticsServiceImplementor::Construct(AppIdentity& appIdentity) {
    _appIdentity = &appIdentity;
    _userId = appIdentity.Value;
}

} // namespace Keldrin
