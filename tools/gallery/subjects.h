/*
 * Declares what the gallery can draw and maps each command-line name to the function that draws
 * it. A new subject needs both a declaration and an entry in the map.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

namespace velmora {

// A forward declaration is enough, as the studio is only passed by reference here, and callers
// choosing a subject need not pull in the renderer.
class Studio;

void ShowClips(Studio& studio);
void ShowObjects(Studio& studio);
void ShowOutfits(Studio& studio);
void ShowParks(Studio& studio);
void MakeOutfitPictures(Studio& studio);
void MakeBotFaces(Studio& studio);
void MakeFeaturedParkPictures(Studio& studio);
void MakeFeaturedFaces(Studio& studio);
void MakeMissionPictures(Studio& studio);
void MakeCataloguePictures(Studio& studio);

/// What the gallery can show, by its name on the command line. Each gets a fresh studio.
inline std::map<std::string, std::function<void(Studio&)>> Subjects() {
    return {
        {"bot-faces", MakeBotFaces},
        {"catalogue", MakeCataloguePictures},
        {"clips", ShowClips},
        {"featured-faces", MakeFeaturedFaces},
        {"featured-parks", MakeFeaturedParkPictures},
        {"mission-pictures", MakeMissionPictures},
        {"objects", ShowObjects},
        {"outfit-pictures", MakeOutfitPictures},
        {"outfits", ShowOutfits},
        {"parks", ShowParks},
    };
}

}  // namespace velmora
