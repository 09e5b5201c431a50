/*
 * Photographs the rider's clips as strips of nine frames and saves them six strips to a sheet. One
 * figure is posed for all the clips, and the pictures collect in a vector that is handed over
 * whenever a sheet is full or the clips run out.
 */
#include "content/clips/clips.h"

#include <fmt/format.h>

#include "gallery/mannequin.h"
#include "gallery/studio.h"
#include "gallery/subjects.h"
#include "platform/animation/clip.h"

namespace velmora {
namespace {

constexpr int kFramesPerStrip = 9;
constexpr std::size_t kStripsPerSheet = 6;
constexpr FigureView kStripView{{0, 1.2f, 0}, 2.8f, 220, 270, 8};
/// From the front and the rider's right. Round a loop, which hardly moves, the camera goes on from there.
constexpr float kFirstYaw = 235;
// Over the nine frames of a loop the camera goes 160 degrees round.
constexpr float kYawPerLoopFrame = 20;

void AddStrip(Mannequin& figure, const AnimationClip& clip, std::vector<LabelledPicture>& sheet) {
    for (int frame = 0; frame < kFramesPerStrip; ++frame) {
        // Samples the middle of nine equal parts, from 0.06 to 0.94, so a loop does not show its
        // meeting ends twice.
        const float time = (static_cast<float>(frame) + 0.5f) / kFramesPerStrip;
        const float yaw = kFirstYaw + (clip.loops ? kYawPerLoopFrame * static_cast<float>(frame) : 0);
        figure.pose(clip.name, time);
        sheet.push_back(
            {frame == 0 ? clip.name : fmt::format("{:.2f} s", time * clip.length), figure.shoot(kStripView, yaw)});
    }
}

}  // namespace

void ShowClips(Studio& studio) {
    studio.addFloor();
    Mannequin figure(studio);
    figure.show(kMan);
    const auto set = studio.resources().load<ClipSet>(kRiderClips);
    std::vector<LabelledPicture> sheet;
    std::size_t strips = 0;
    for (const auto& [name, clip] : set->clips) {
        AddStrip(figure, clip, sheet);
        if (++strips % kStripsPerSheet != 0 && strips < set->clips.size()) continue;
        // Strips 1 to 6 give sheet 1, and strip 7 alone would give 2.
        const std::size_t number = (strips - 1) / kStripsPerSheet + 1;
        studio.saveSheet(fmt::format("{:02}.png", number), std::exchange(sheet, {}), kFramesPerStrip);
    }
}

}  // namespace velmora
