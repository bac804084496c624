#pragma once
// The bridge to the platform's tracking-permission prompt. This platform has none: the status is
// always authorised.

#include "engine/Object.h"

#include <functional>

namespace Vantor {

enum class ATTManagerAuthorizationStatus { NotDetermined = 0, Authorised = 1, Denied = 2, Restricted = 3 };
const char* ATTStatusName(ATTManagerAuthorizationStatus status);
using ATTStatusCallback = std::function<void(ATTManagerAuthorizationStatus)>;

class ATTDialog : public Engine::Component {
public:
    static void CallATTrackingDialog(ATTStatusCallback callback);
    static void GetAttStatus(ATTStatusCallback callback);
    static void OpenSettings() {}
    static void ATTCompleteCallback(int status);           // A native status number to the pending callback

private:
    static inline ATTStatusCallback _pending;
};

} // namespace Vantor
