#pragma once

namespace velmora {

class ParkEditor;

/// Makes the five gizmos, the axis cylinders and the warp line, all hidden, and hands them to the editor.
void BuildGizmos(ParkEditor& editor);

}  // namespace velmora
