/*
 * Adds a light to the application's renderer when it awakes.
 */
#include "platform/render/light.h"

#include "platform/render/renderer.h"
#include "platform/scene/application.h"

namespace velmora {

void Light::awake() {
    app().service<Renderer>().add(*this);
}

}  // namespace velmora
