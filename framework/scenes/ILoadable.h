#pragma once
// Work a scene transition finishes behind the fade before the next scene is shown: a text
// table, a content bundle, a download, an engine operation.
//
// Loadables are shared objects (std::shared_ptr): the loader's queue keeps the ones waiting
// for the next transition alive until that transition has run them.
#include <string>

#include "framework/scenes/LoadSteps.h"

namespace Vorn {

class ILoadable {
public:
    virtual ~ILoadable() = default;

    // What the loadable is (a path or an address); loadables with the same identifier are
    // removed together.
    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    // 0..1
    virtual float progress() const = 0;
    // "current/total unit" while a byte count is known, otherwise empty.
    virtual std::string GetProgressBytesString() const = 0;
    // The steps of the loading; an invalid enumeration when there is nothing to run.
    virtual LoadSteps GetEnumerator() = 0;
    // Abandons the work; the loadable counts as done from then on.
    virtual void Dispose() = 0;
};

}  // namespace Vorn
