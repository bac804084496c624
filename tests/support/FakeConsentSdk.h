#pragma once
// A consent SDK whose answers a test gives by hand: each call keeps its callback until the test
// answers it (or answers at once when told to).

#include "consent/ConsentSdk.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace TestSupport {

class FakeConsentSdk final : public Vantor::ConsentSdk {
public:
    class Form final : public Vantor::ConsentForm {
    public:
        explicit Form(FakeConsentSdk& sdk) : _sdk(&sdk) {}
        void Show(Vantor::ErrorCallback onDismissed) override {
            ++_sdk->formShows;
            _sdk->pendingShow = std::move(onDismissed);
        }

    private:
        FakeConsentSdk* _sdk;
    };

    void RequestConsentInfoUpdate(Vantor::ErrorCallback onUpdated) override {
        ++updates;
        if (throwOnUpdate) {
            throw std::runtime_error(*throwOnUpdate);
        }
        pendingUpdate = std::move(onUpdated);
        if (answerUpdateAtOnce) {
            AnswerUpdate(std::nullopt);
        }
    }
    Vantor::ConsentStatus GetConsentStatus() const override { return status; }
    bool PrivacyOptionsRequired() const override { return privacyOptionsRequired; }
    void LoadConsentForm(std::function<void(std::shared_ptr<Vantor::ConsentForm>, std::optional<Vantor::FormError>)> onLoaded) override {
        ++loads;
        pendingLoad = std::move(onLoaded);
    }
    void ShowPrivacyOptionsForm(Vantor::ErrorCallback onDismissed) override {
        ++privacyShows;
        pendingPrivacy = std::move(onDismissed);
    }
    void Reset() override { ++resets; }

    void AnswerUpdate(std::optional<Vantor::FormError> error) { Take(pendingUpdate)(std::move(error)); }
    void AnswerLoad(bool loaded, std::string error = {}) {
        auto callback = Take(pendingLoad);
        loaded ? callback(std::make_shared<Form>(*this), std::nullopt) : callback(nullptr, Vantor::FormError{error});
    }
    void AnswerShow(std::optional<Vantor::FormError> error) { Take(pendingShow)(std::move(error)); }
    void AnswerPrivacy(std::optional<Vantor::FormError> error) { Take(pendingPrivacy)(std::move(error)); }

    Vantor::ConsentStatus status = Vantor::ConsentStatus::Unknown;
    bool privacyOptionsRequired = true;
    bool answerUpdateAtOnce = false;
    std::optional<std::string> throwOnUpdate;
    int updates = 0, loads = 0, formShows = 0, privacyShows = 0, resets = 0;
    Vantor::ErrorCallback pendingUpdate, pendingShow, pendingPrivacy;
    std::function<void(std::shared_ptr<Vantor::ConsentForm>, std::optional<Vantor::FormError>)> pendingLoad;

private:
    template <typename F>
    static F Take(F& pending) {
        if (!pending) {
            throw std::logic_error("no pending consent SDK call to answer");
        }
        F callback = std::move(pending);
        pending = nullptr;
        return callback;
    }
};

} // namespace TestSupport
