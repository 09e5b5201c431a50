/*
 * Puts each renderable on the Renderer's list as it awakes.
 */
#include "platform/render/renderable.h"

#include "platform/render/renderer.h"
#include "platform/scene/application.h"

namespace velmora {

void Renderable::awake() {
    app().service<Renderer>().add(*this);
}

}  // namespace velmora
