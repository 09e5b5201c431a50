/*
 * Manages the life record that an object shares with its handles; the object counts as the first
 * holder, and the last release deletes the record.
 */
#include "platform/scene/ref.h"

#include "platform/scene/log.h"

namespace velmora {

void detail::Release(Life* life) noexcept {
    if (life && --life->holders == 0) delete life;
}

void detail::ThrowMissingObject(const std::type_info& pointerType) {
    throw MissingObjectError("an absent " + TypeName(pointerType) + " was used");
}

Object::Object() : life_(new detail::Life) {}

Object::~Object() {
    life_->alive = false;
    life_->freed = true;
    detail::Release(life_);
}

}  // namespace velmora
