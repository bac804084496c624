/*
 * Init logs the request at once and leaves completion to a posted step, which sets the initialized
 * flag before calling back, so the callback already sees IsInitialized() as true.
 */
#include "services/FacebookSdk.h"

#include "engine/Dispatcher.h"

namespace Keldrin {

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    _file.Append({{"type", "init"}});
    Engine::Dispatcher::Post([self = shared_from_this(), done = std::move(onInitComplete)] {
        self->_initialized = true;
        self->_file.Append({{"type", "initialized"}});
        if (done) {
            done();
        }
    });
}

void FacebookSdk::ActivateApp() {
    ++_activations;
    _file.Append({{"type", "activate_app"}});
}

} // namespace Keldrin
