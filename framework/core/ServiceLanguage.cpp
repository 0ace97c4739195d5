/*
 * Answers from a plugged-in callback when one is set; without one, or when it throws, the answer
 * is the device's language or the caller's default text.
 */
#include "framework/core/ServiceLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Vorn {

namespace {
// A function-local static is constructed on first use, so a source can be set even while other
// files' statics are still being initialised.
std::function<Language()>& LanguageSource() {
    static std::function<Language()> source;
    return source;
}
std::function<std::string(const std::string&, const std::string&)>& TextSource() {
    static std::function<std::string(const std::string&, const std::string&)> source;
    return source;
}
}  // namespace

Language ServiceLanguage::FromDevice() {
    const Engine::SystemLanguage device = Engine::Platform::Language();
    // Both Chinese variants must be merged before the numeric cast below.
    if (device == Engine::SystemLanguage::ChineseSimplified || device == Engine::SystemLanguage::ChineseTraditional)
        return Language::Chinese;
    // The game's numbers coincide with the device's from 1 to 39.
    const int number = static_cast<int>(device);
    // Numbers outside 1 to 39, such as 0 or 40, become English.
    return number >= 1 && number <= 39 ? static_cast<Language>(number) : Language::English;
}

Language ServiceLanguage::Get() {
    if (auto& source = LanguageSource()) {
        try {
            return source();
        } catch (...) {
            // The exception stops here and control falls through to the device's language.
            Engine::LogCurrentException("ServiceLanguage");
        }
    }
    return FromDevice();
}

void ServiceLanguage::SetSource(std::function<Language()> source) { LanguageSource() = std::move(source); }

std::string ServiceLanguage::GetString(const std::string& key, const std::string& defValue) {
    if (auto& source = TextSource()) {
        try {
            return source(key, defValue);
        } catch (...) {
            Engine::LogCurrentException("ServiceLanguage");
        }
    }
    return defValue;
}

void ServiceLanguage::SetTextSource(std::function<std::string(const std::string&, const std::string&)> source) {
    TextSource() = std::move(source);
}

}  // namespace Vorn
