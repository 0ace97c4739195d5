/*
 * Splits whole seconds by which texts are present, then writes each part through a remembered last
 * value. For 3725 seconds, three texts show 01, 02, 05; hours and seconds alone show 01, 0125;
 * minutes and seconds show 62, 05.
 */
#include "game/foundation/Timer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Pads but never cuts: 100 hours keep three digits.
std::string Padded(long long value, size_t digits) {
    std::string text = std::to_string(value);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

void Write(Engine::Text* text, int32_t& last, long long value, size_t digits) {
    value = std::max(0LL, value);
    // The remembered values start at -1, which no clamped value equals, so the first write goes
    // through.
    if (!text || last == value) return;
    last = static_cast<int32_t>(value);
    text->SetText(Padded(value, digits));
}

}  // namespace

void Timer::SetTime(Engine::TimeSpan span) {
    const long long total = static_cast<long long>(std::floor(span.TotalSeconds()));
    if (m_hoursText) {
        Write(m_hoursText.Get(), m_hours, total / 3600, 2);
        if (m_minutesText) {
            Write(m_minutesText.Get(), m_minutes, total / 60 % 60, 2);
            Write(m_secondsText.Get(), m_seconds, total % 60, 2);
        } else {
            Write(m_secondsText.Get(), m_seconds, total % 3600, 4);
        }
        return;
    }
    if (m_minutesText) {
        Write(m_minutesText.Get(), m_minutes, total / 60, 2);
        Write(m_secondsText.Get(), m_seconds, total % 60, 2);
    } else {
        Write(m_secondsText.Get(), m_seconds, total, 2);
    }
}
