#pragma once
// The wrapper through which every caught-and-continued failure of the framework is logged.
// Its message names the mechanism that caught the failure:
//
//   "NextFrameCall invalid_argument - index"   (prefix, blank, short type name, " - ", message)
//
// The short type name is the caught exception's C++ type without its namespaces
// (std::invalid_argument -> "invalid_argument"); an exception that is no std::exception
// gives its demangled type ("int") and an empty message.
//
// C++ exceptions carry no stack trace. The trace is the one the caught exception carries when
// it is itself a CatchedException, otherwise empty; the engine's empty location markers are
// removed from it and a last line "^^^" closes it.
//
//   try { action(); } catch (...) { Vorn::CatchedException::LogCurrent("NextFrameCall"); }
#include <exception>
#include <string>
#include <string_view>

namespace Vorn {

class CatchedException : public std::exception {
public:
    CatchedException(std::string_view prefix, std::exception_ptr caught);
    CatchedException(std::string_view prefix, const std::exception& caught);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    const std::string& StackTrace() const { return stackTrace_; }
    // The caught exception; empty when this wrapper was made from a reference.
    const std::exception_ptr& e() const { return e_; }

    // Writes an exception entry (message and stack trace) for a new wrapper.
    static void Log(std::string_view prefix, std::exception_ptr caught);
    static void Log(std::string_view prefix, const std::exception& caught);
    // The exception being handled; call only inside a catch block.
    static void LogCurrent(std::string_view prefix);

    // The trace with every " (at <00000000000000000000000000000000>:0)" removed and "\n^^^" added.
    static std::string CleanStackTrace(std::string_view trace);

private:
    std::exception_ptr e_;
    std::string message_;
    std::string stackTrace_;
};

}  // namespace Vorn
