#pragma once
// The outcome of an identity request: success with a value, or a failure text.

#include <string>
#include <utility>

namespace Keldrin::Identity {

template <typename T>
struct OperationResult {
    bool IsSuccess = false;
    std::string Message;     // The failure text; empty on success
    T Result{};              // The value on success

    static OperationResult Success(T value) { return {true, {}, std::move(value)}; }
    static OperationResult Failure(std::string message) { return {false, std::move(message), T{}}; }
};

} // namespace Keldrin::Identity
