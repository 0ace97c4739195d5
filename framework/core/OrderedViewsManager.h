#pragma once
// One stack of every overlay that may cover another (dialog panels, the service message box,
// the video view, the banner, pop-ups), ordered by an integer order. Only the views of the
// highest order are shown; every other view is told to hide, and told to show again when
// the views above it go. While a full-screen advert is on screen every view is hidden.
//
//   OrderedViewsManager::AddView(this, 0);   // 0: one above the current top
//   OrderedViewsManager::RemoveView(this);
//
// The manager never keeps a view alive: a view destroyed without RemoveView is found lost at
// the next walk, reported with a warning and dropped. A view's notification may add or remove
// views. Main thread only.
#include <memory>

#include "engine/core/Object.h"

namespace Vorn {

class IOrderedView {
public:
    IOrderedView();
    virtual ~IOrderedView();
    // True: the view is to be shown; false: to be hidden.
    virtual void OnVisibilityChanged(bool visible) = 0;

private:
    friend class OrderedViewsManager;
    // Views that are no engine object are gone when their destructor ran.
    std::shared_ptr<Engine::detail::LifeToken> life_;
};

// One registered view. The top node's `high` is the lowest node, so both ends are reached
// from the top.
class ViewNode {
public:
    // The view, or null once it is gone.
    IOrderedView* value() const;
    // The node directly above (null for the top) and directly below (null for the lowest).
    std::shared_ptr<ViewNode> up() const;
    std::shared_ptr<ViewNode> down() const { return low; }
    std::shared_ptr<ViewNode> Next() const { return up(); }
    std::shared_ptr<ViewNode> Previous() const { return down(); }
    int order() const { return order_; }
    // The state last sent to the view.
    bool visible() const { return visible_; }
    bool Equals(const IOrderedView* other) const;
    // Whether the view vanished without being removed; reports it when so.
    bool IsLost() const;

private:
    friend class OrderedViewsManager;
    // Sends the state when forced or when it differs from the last one; false when the view
    // is gone or its notification threw.
    bool TryVisibilityChange(bool visible, bool force);

    std::weak_ptr<ViewNode> high;
    std::shared_ptr<ViewNode> low;
    int order_ = 0;
    IOrderedView* view_ = nullptr;
    std::shared_ptr<Engine::detail::LifeToken> life_;
    bool visible_ = false;
    bool linked_ = true;
};

class OrderedViewsManager {
public:
    // Registers a view, or moves it to a new order. Order 0 means one above the current top.
    static void AddView(IOrderedView* view, int order);
    // Unregisters a view (it is not told) and shows what comes to the top.
    static void RemoveView(IOrderedView* view);
    // Sends every registered view its proper state.
    static void Refresh();
    // Hides every view (false) or lets the top group show again (true).
    static void SetVisibility(bool visible);
    static bool IsVisibilityAny();
    // The top order + 1; 1 for an empty stack.
    static int GetNextOrder();

    static std::shared_ptr<ViewNode> topNode() { return top_; }
    static std::shared_ptr<ViewNode> last() { return top_; }
    static std::shared_ptr<ViewNode> lowestNode();
    static std::shared_ptr<ViewNode> first() { return lowestNode(); }
    static bool global_visible() { return globalVisible_; }

private:
    friend class ViewNode;
    static void Start();
    static void OnFullscreenAdVisibilityChanged(bool adVisible);
    static std::shared_ptr<ViewNode> MakeNode(IOrderedView* view, int order);
    // A new node directly below / above `at`; above the top it becomes the top.
    static std::shared_ptr<ViewNode> InsertAfter(const std::shared_ptr<ViewNode>& at, IOrderedView* view, int order);
    static std::shared_ptr<ViewNode> InsertBefore(const std::shared_ptr<ViewNode>& at, IOrderedView* view, int order);
    // Unlinks the node; true when it was the top.
    static bool Delete(const std::shared_ptr<ViewNode>& node);
    static void LogLowOrder(const ViewNode& added);

    static inline std::shared_ptr<ViewNode> top_;
    static inline bool globalVisible_ = true;
    static inline bool started_ = false;
};

// Older overlays registered here; the ordered views replaced them and both calls do nothing.
class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

class ExternalLinksManager {
public:
    static void AddLink(IExternalLinkView*) {}
    static void DeleteLink(IExternalLinkView*) {}
};

}  // namespace Vorn
