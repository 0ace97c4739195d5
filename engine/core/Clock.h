#pragma once
// Where the frame loop reads the time from: the real monotonic clock in the product,
// a virtual clock that only moves when told in tests and deterministic runs.
#include <chrono>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() const = 0;
};

class RealClock final : public Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

class VirtualClock final : public Clock {
public:
    double Seconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

}  // namespace Engine
