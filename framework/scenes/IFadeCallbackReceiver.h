#pragma once
// A listener of the fade layer: told when the screen begins to get dark and when it is fully
// visible again. A listener that is an engine Object is skipped once destroyed; any other
// listener removes itself (ServiceFade::RemoveReceiver) before it goes away.
namespace Vorn {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

}  // namespace Vorn
