#include "content/content.h"

namespace velmora {

void RegisterContent([[maybe_unused]] Resources& resources) {}

}  // namespace velmora
