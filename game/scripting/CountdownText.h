#pragma once
// UI widgets of the game: a countdown text and a sprite switcher.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora::UI::Widgets {

// Shows the time left as hh:mm:ss from enabling; stops at 00:00:00. Hours wrap at a day.
class CountdownText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    float timeSpanMinutes = 60.0f;

    static std::string Format(double secondsLeft);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    double endTime = 0.0;  // on the real-time clock, which never jumps with the wall clock
};

// Shows sprites[id mod count]; an empty entry makes the image transparent.
class ImageSpriteSwitcher : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> image;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;

    void Awake() override;
    // No sprites: one error line, nothing changes. A negative id wraps from the end.
    void ChangeSprite(int id);
};

}  // namespace Velmora::UI::Widgets
