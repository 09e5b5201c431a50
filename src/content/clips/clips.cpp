/*
 * Makes the riders' animation clips available under one path and reads their data files inside the
 * provider, not at registration.
 */
#include "content/clips/clips.h"

#include "platform/animation/clip_reader.h"
#include "platform/scene/resources.h"
#include "platform/storage/data_files.h"

namespace velmora {

void RegisterClips(Resources& resources) {
    resources.provide<ClipSet>(std::string(kRiderClips), [](std::string_view rest) -> std::shared_ptr<ClipSet> {
        // Only the exact path exists; anything after it finds nothing.
        if (!rest.empty()) return nullptr;
        std::string text;
        // Files are joined with nothing between them, so one without a final line break runs into
        // the next.
        for (const std::string& file : ListDataFiles("clips")) text += ReadDataFile(file);
        return std::make_shared<ClipSet>(ReadClips(text));
    });
}

}  // namespace velmora
