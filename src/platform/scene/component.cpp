/*
 * Turns a component's flags and its object's activity into lifecycle callbacks, and passes delayed
 * calls and routines to the scene's scheduler. Everything goes through `object_`, which is null
 * until `GameObject::attach` sets it, so none of this works from a constructor.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"

namespace velmora {

Transform& Component::transform() const {
    return object_->transform();
}

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) object_->scene().refresh({this});
}

void Component::invoke(std::string_view name, float seconds, Action action) {
    object_->scene().scheduler_->invoke(*this, name, seconds, std::move(action));
}

bool Component::isInvoking(std::string_view name) const {
    return object_->scene().scheduler_->isInvoking(*this, name);
}

void Component::cancelInvoke(std::string_view name) {
    object_->scene().scheduler_->cancel(*this, name);
}

void Component::cancelAllInvokes() {
    object_->scene().scheduler_->cancelAll(*this);
}

void Component::startRoutine(Routine routine) {
    object_->scene().scheduler_->start(*this, std::move(routine));
}

// Brings the callbacks in line with the flags. Each callback may change those again, so they are read afresh.
void Component::refresh() {
    // The flag is set before the call, so a refresh from inside `awake` cannot run it twice.
    if (!awoken_ && object_->activeInHierarchy()) {
        awoken_ = true;
        RunGuarded(*this, [this] { awake(); });
    }
    // If `awake` disables the component, this gives false, `running_` stays false and `onEnable`
    // is skipped.
    const bool shouldRun = awoken_ && enabled_ && object_->activeInHierarchy();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun && !started_) object_->scene().unstarted_.push_back(this);
    RunGuarded(*this, [this, shouldRun] { shouldRun ? onEnable() : onDisable(); });
}

void Component::retire() {
    // The object is already inactive here, so this can only disable, never wake.
    refresh();
    if (awoken_) RunGuarded(*this, [this] { onDestroy(); });
}

}  // namespace velmora
