/*
 * Turns a caught exception into one message line and a closed trace. Both constructors take the
 * same path: Describe extracts the type name, text and inner trace, MessageOf joins the first two
 * to the prefix, and CleanStackTrace finishes the trace. The Log functions create a wrapper just
 * to write its entry.
 */
#include "framework/core/CatchedException.h"

#include <cxxabi.h>

#include <typeinfo>

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"

namespace Vorn {
namespace {

constexpr std::string_view kEmptyLocation = " (at <00000000000000000000000000000000>:0)";

struct Described {
    std::string typeName;
    std::string message;
    std::string innerTrace;
};

Described Describe(const std::exception& caught) {
    // typeid on a polymorphic reference gives the dynamic type, so a derived exception caught as
    // std::exception still reports its own name.
    Described d{Utility::ShortTypeName(typeid(caught)), caught.what(), {}};
    if (auto* wrapped = dynamic_cast<const CatchedException*>(&caught)) d.innerTrace = wrapped->StackTrace();
    return d;
}

Described Describe(const std::exception_ptr& caught) {
    // rethrow_exception requires a non-null pointer, so null is answered before the try.
    if (!caught) return {"null", "", ""};
    try {
        std::rethrow_exception(caught);
    } catch (const std::exception& e) {
        return Describe(e);
    } catch (...) {
        // This asks for the exception now being handled, so it has to stay inside the handler.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return {type ? Utility::ShortTypeName(*type) : std::string("unknown"), "", ""};
    }
}

std::string MessageOf(std::string_view prefix, const Described& d) {
    std::string text(prefix);
    text += ' ';
    text += d.typeName;
    text += " - ";
    text += d.message;
    return text;
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, std::exception_ptr caught) : e_(std::move(caught)) {
    // Reads e_, since caught has already been moved from.
    Described d = Describe(e_);
    message_ = MessageOf(prefix, d);
    stackTrace_ = CleanStackTrace(d.innerTrace);
}

CatchedException::CatchedException(std::string_view prefix, const std::exception& caught) {
    Described d = Describe(caught);
    message_ = MessageOf(prefix, d);
    stackTrace_ = CleanStackTrace(d.innerTrace);
}

std::string CatchedException::CleanStackTrace(std::string_view trace) {
    std::string out;
    // The extra 4 is the closing newline and three carets, which even an empty trace receives.
    out.reserve(trace.size() + 4);
    size_t at = 0;
    while (at < trace.size()) {
        const size_t hit = trace.find(kEmptyLocation, at);
        if (hit == std::string_view::npos) {
            out.append(trace.substr(at));
            break;
        }
        out.append(trace.substr(at, hit - at));
        at = hit + kEmptyLocation.size();
    }
    out += "\n^^^";
    return out;
}

void CatchedException::Log(std::string_view prefix, std::exception_ptr caught) {
    CatchedException wrapper(prefix, std::move(caught));
    Engine::Log::Exception(wrapper.Message(), wrapper.StackTrace());
}

void CatchedException::Log(std::string_view prefix, const std::exception& caught) {
    CatchedException wrapper(prefix, caught);
    Engine::Log::Exception(wrapper.Message(), wrapper.StackTrace());
}

void CatchedException::LogCurrent(std::string_view prefix) { Log(prefix, std::current_exception()); }

}  // namespace Vorn
