/*
 * Answers tracking-permission requests at once with Authorised, and maps native status numbers to
 * the enum for a pending callback.
 */
#include "consent/ATTDialog.h"

namespace Vantor {

const char* ATTStatusName(ATTManagerAuthorizationStatus status) {
    switch (status) {
    case ATTManagerAuthorizationStatus::NotDetermined: return "NotDetermined";
    case ATTManagerAuthorizationStatus::Authorised: return "Authorised";
    case ATTManagerAuthorizationStatus::Denied: return "Denied";
    case ATTManagerAuthorizationStatus::Restricted: return "Restricted";
    }
    // Reached by a value cast from a number outside the enum, which is then named as Denied.
    return "Denied";
}

void ATTDialog::CallATTrackingDialog(ATTStatusCallback callback) {
    // The callback runs before this call returns, so the caller's state must be ready. Calling an
    // empty std::function would throw.
    if (callback) {
        callback(ATTManagerAuthorizationStatus::Authorised);
    }
}

void ATTDialog::GetAttStatus(ATTStatusCallback callback) {
    if (callback) {
        callback(ATTManagerAuthorizationStatus::Authorised);
    }
}

void ATTDialog::ATTCompleteCallback(int status) {
    // Only 0, 1 and 3 are told apart; 2 and unknown numbers such as 7 become Denied.
    ATTManagerAuthorizationStatus mapped = status == 0 ? ATTManagerAuthorizationStatus::NotDetermined
        : status == 1                                  ? ATTManagerAuthorizationStatus::Authorised
        : status == 3                                  ? ATTManagerAuthorizationStatus::Restricted
                                                       : ATTManagerAuthorizationStatus::Denied;
    ATTStatusCallback callback = std::move(_pending);
    _pending = nullptr;
    if (callback) {
        callback(mapped);
    }
}

} // namespace Vantor
