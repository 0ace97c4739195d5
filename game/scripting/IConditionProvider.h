#pragma once
// What a branch node asks which way to go.

namespace Doable::Custom {

class IConditionProvider {
public:
    virtual ~IConditionProvider() = default;
    virtual bool Execute() = 0;
};

}  // namespace Doable::Custom
