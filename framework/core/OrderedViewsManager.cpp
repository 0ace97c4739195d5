/*
 * Keeps overlays in a linked list sorted from the highest order down and tells them when to show
 * or hide. AddView and RemoveView edit the list and call Refresh when its top changes; Refresh
 * compares node orders with the top's and sends only the differences. top_ and the low links own
 * the nodes, while the weak high links close a ring from the top to the lowest node. A node shares
 * its view's life token, so a walk can drop a destroyed view without touching its memory.
 * Notifications may re-enter these methods, which is why nodes carry linked_ and Refresh restarts.
 */
#include "framework/core/OrderedViewsManager.h"

#include <string>
#include <typeinfo>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/CatchedException.h"
#include "framework/core/TypeName.h"
#include "framework/core/Utils.h"

namespace Vorn {

IOrderedView::IOrderedView() : life_(std::make_shared<Engine::detail::LifeToken>()) {}
// Nodes share the token and can outlive the view; from here on their value() is null.
IOrderedView::~IOrderedView() { life_->alive = false; }

// ---------------------------------------------------------------------------------------
// Nodes

IOrderedView* ViewNode::value() const { return life_ && life_->alive ? view_ : nullptr; }

std::shared_ptr<ViewNode> ViewNode::up() const {
    // The top's high closes the ring to the lowest node, so it must not be reported as a neighbour
    // above.
    if (OrderedViewsManager::top_.get() == this) return nullptr;
    return high.lock();
}

// A lost node equals nothing, even when a new view was created at the same address.
bool ViewNode::Equals(const IOrderedView* other) const { return other && value() == other; }

// Warns on each call, so the walks delete a lost node right after asking and the warning appears
// once.
bool ViewNode::IsLost() const {
    if (value()) return false;
    Engine::Log::Warning("Ordered Views: The view with order " + std::to_string(order_) +
                         " was removed from memory before `this.RemoveView()` was called.\n"
                         "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.");
    return true;
}

bool ViewNode::TryVisibilityChange(bool visible, bool force) {
    IOrderedView* view = value();
    if (!view) return false;
    if (!force && visible == visible_) return true;
    // Recorded before the call, so a Refresh started from inside the notification does not send
    // the same state again.
    visible_ = visible;
    try {
        view->OnVisibilityChanged(visible);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Ordered View");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The stack

void OrderedViewsManager::Start() {
    // The public calls that change the stack come through here, and the advert event must be
    // subscribed only once.
    if (started_) return;
    started_ = true;
    globalVisible_ = true;
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() +=
        Engine::Delegate<void(bool)>::Static(&OrderedViewsManager::OnFullscreenAdVisibilityChanged);
}

void OrderedViewsManager::OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }

std::shared_ptr<ViewNode> OrderedViewsManager::MakeNode(IOrderedView* view, int order) {
    auto node = std::make_shared<ViewNode>();
    node->view_ = view;
    node->order_ = order;
    // An engine object is gone from the moment it is destroyed, before its memory is freed.
    if (const auto* object = dynamic_cast<const Engine::Object*>(view)) node->life_ = object->Token();
    else node->life_ = view->life_;
    return node;
}

// For a single node this is the top itself, whose high points back at it.
std::shared_ptr<ViewNode> OrderedViewsManager::lowestNode() { return top_ ? top_->high.lock() : nullptr; }

std::shared_ptr<ViewNode> OrderedViewsManager::InsertAfter(const std::shared_ptr<ViewNode>& at, IOrderedView* view,
                                                          int order) {
    auto node = MakeNode(view, order);
    node->high = at;
    node->low = at->low;
    // A lower neighbour must point up at the new node; without one, the ring's closing link in the
    // top moves instead.
    if (at->low) at->low->high = node;
    else top_->high = node;  // the new lowest
    at->low = node;
    return node;
}

std::shared_ptr<ViewNode> OrderedViewsManager::InsertBefore(const std::shared_ptr<ViewNode>& at, IOrderedView* view,
                                                           int order) {
    auto node = MakeNode(view, order);
    node->low = at;
    // A new top takes over the link to the lowest node. Above a lone node A, whose high is A
    // itself, the new node's high becomes A, which is now the lowest.
    if (at == top_) {
        node->high = at->high;  // the lowest
        at->high = node;
        top_ = node;
    } else {
        auto above = at->high.lock();
        node->high = above;
        above->low = node;
        at->high = node;
    }
    return node;
}

bool OrderedViewsManager::Delete(const std::shared_ptr<ViewNode>& node) {
    // A notification may already have removed the node; unlinking it twice would damage its former
    // neighbours.
    if (!node || !node->linked_) return false;
    node->linked_ = false;
    if (node == top_) {
        // The new top takes over the link to the lowest node (itself when it is alone).
        auto below = node->low;
        // With A above B, A's high is B, so B ends up pointing at itself as a lone node must.
        if (below) below->high = node->high;
        top_ = below;
        node->low.reset();
        return true;
    }
    auto above = node->high.lock();
    above->low = node->low;
    if (node->low) node->low->high = above;
    else top_->high = above;  // it was the lowest
    node->low.reset();
    return false;
}

// Called after the insertion, for a view that did not reach the top. An exception while the text
// is built is caught here, so AddView still goes on to hide the view.
void OrderedViewsManager::LogLowOrder(const ViewNode& added) {
    try {
        const IOrderedView* topView = top_ ? top_->value() : nullptr;
        const std::string topType = topView ? Utility::FullTypeName(typeid(*topView)) : std::string("null");
        Engine::Log::Info("Ordered Views: You added new View with low order and call hide.\nYour order: " +
                          std::to_string(added.order()) + " < top order: " + std::to_string(top_ ? top_->order() : 0) +
                          " of " + topType);
    } catch (...) {
        CatchedException::LogCurrent("");
    }
}

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
    Start();
    if (!view) {
        Engine::Log::Error("Ordered Views: You trying add is NULL");
        return;
    }
    if (!top_) {
        top_ = MakeNode(view, order == 0 ? 1 : order);
        top_->high = top_;
        Refresh();
        return;
    }
    // With a top of order 5, order 0 gives 6. An explicit order is used as it is, negative ones
    // included.
    const int effective = order == 0 ? top_->order() + 1 : order;
    // Remembered instead of refreshing at once, so no notification runs in the middle of this
    // walk.
    bool droppedTop = false;
    std::shared_ptr<ViewNode> above;  // the first node whose order is not above the new one
    for (auto node = top_; node;) {
        // Taken first, because Delete clears the node's low link.
        auto next = node->low;
        if (node->IsLost()) {
            droppedTop |= Delete(node);
            node = next;
            continue;
        }
        if (node->Equals(view)) {
            // Already in place: either the same order, or order 0 for a view that shares the top's
            // order. With a top of 5, effective is 6 and a node of order 5 stays where it is, so
            // repeated calls do not push the number up.
            if (effective == node->order() || (order == 0 && node->order() == effective - 1)) {
                if (droppedTop) Refresh();
                return;
            }
            // A move is a removal followed by a fresh AddView, which works out order 0 again from
            // the top that is left. The views uncovered by the removal are refreshed in between.
            const bool wasTop = Delete(node);
            if (droppedTop || wasTop) Refresh();
            AddView(view, order);
            return;
        }
        // The first match is kept, so a new view goes above those of equal order. Adding 4 to 5,
        // 4, 3 puts it directly under 5. The walk continues, since the view itself may be
        // registered further down.
        if (!above && node->order() <= effective) above = node;
        node = next;
    }
    // Every node was lost, so numbering starts again: after a lost top of 7, order 0 gives 1 and
    // not 8.
    if (!top_) {
        top_ = MakeNode(view, order == 0 ? 1 : order);
        top_->high = top_;
        Refresh();
        return;
    }
    // No match means that every remaining order is higher, so the view becomes the lowest.
    std::shared_ptr<ViewNode> added = above ? InsertBefore(above, view, effective) : InsertAfter(lowestNode(), view, effective);
    if (added == top_) {
        Refresh();
        return;
    }
    if (droppedTop) Refresh();
    LogLowOrder(*added);
    // Forced, because a new node already counts as hidden and an unforced call would be skipped,
    // leaving a view that is on screen uncovered by the stack's rule. A view that throws is not
    // kept.
    if (!added->TryVisibilityChange(false, true)) Delete(added);
}

void OrderedViewsManager::RemoveView(IOrderedView* view) {
    Start();
    if (!view) {
        Engine::Log::Error("Ordered Views: You trying remove is NULL view");
        return;
    }
    bool droppedTop = false;
    // Lost nodes met before the view are dropped on the way; those below it wait for a later walk.
    for (auto node = top_; node;) {
        auto next = node->low;
        if (node->IsLost()) {
            droppedTop |= Delete(node);
        } else if (node->Equals(view)) {
            const bool wasTop = Delete(node);
            // Taking out a covered view changes nothing for the others, so only a change of top
            // needs a refresh.
            if (wasTop || droppedTop) Refresh();
            return;
        }
        node = next;
    }
    if (droppedTop) Refresh();
}

void OrderedViewsManager::Refresh() {
    Start();
// Each restart reads the top again. Nodes already in their proper state are skipped, so a second
// pass notifies only those that still differ.
restart:
    if (!top_) return;
    const auto topAtStart = top_;
    const int visibleOrder = top_->order();
    for (auto node = top_; node;) {
        auto next = node->low;
        if (node->IsLost()) {
            if (Delete(node)) goto restart;
            node = next;
            continue;
        }
        // Views sharing the highest order are shown together: with 5, 5, 3 the first two show and
        // the third hides.
        const bool shouldShow = globalVisible_ && node->order() == visibleOrder;
        if (!node->TryVisibilityChange(shouldShow, false)) {
            Delete(node);
            // The failed view may have been the only one of the visible order, so the order to
            // show is worked out again.
            if (shouldShow) goto restart;
        }
        // A notification may have changed the stack: a new top, or the next node gone.
        if (top_ != topAtStart || (next && !next->linked_)) goto restart;
        node = next;
    }
}

void OrderedViewsManager::SetVisibility(bool visible) {
    Start();
    if (globalVisible_ == visible) return;
    globalVisible_ = visible;
    Refresh();
}

// Does not walk the stack, so a lost view still counts until a walk drops it.
bool OrderedViewsManager::IsVisibilityAny() {
    Start();
    return globalVisible_ && top_ != nullptr;
}

int OrderedViewsManager::GetNextOrder() { return top_ ? top_->order() + 1 : 1; }

}  // namespace Vorn
