#pragma once
// A time span in up to three UI texts. With an hours text: hours, then minutes and seconds
// modulo 60 (seconds modulo 3600, four digits, when there is no minutes text). Without one:
// total minutes and seconds modulo 60, or total seconds in a lone seconds text. Negative
// values show as 0; a text is rewritten only when its value changed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Text.h"

class Timer : public Engine::Behaviour {
public:
    void SetTime(Engine::TimeSpan span);

    Engine::Ref<Engine::Text> m_hoursText;
    Engine::Ref<Engine::Text> m_minutesText;
    Engine::Ref<Engine::Text> m_secondsText;
    int32_t m_hours = -1;
    int32_t m_minutes = -1;
    int32_t m_seconds = -1;
};
