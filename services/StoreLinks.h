#pragma once
// Buttons that open web pages: the privacy policy or terms of use named by the settings
// record (hidden when the platform's address is empty), a fixed link with an iOS override,
// and the update button, which never shows (the game has no version check).
#include <string>

#include "engine/core/Component.h"
#include "framework/core/PointerClickHandler.h"

namespace Vorn {

class OpenPolicyURL : public PointerClickBase {
public:
    bool openTermsOfUse = false;
    // The platform's address from the settings record.
    std::string URL() const;

protected:
    void Start() override;
    void Click(Engine::PointerEventData& eventData) override;
};

class OpenURL : public PointerClickBase {
public:
    static constexpr const char* developerSite = "https://www.velmora.example/";
    std::string URL = developerSite;
    std::string overrideForIOS;

protected:
    void Click(Engine::PointerEventData& eventData) override;
};

class UpdateAppButton : public Engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Vorn
