/*
 * Manages the list of riders in the scene and picks the bots that join them. Skaters may hold
 * empty references, so each search tests an entry before using it.
 */
#include <fmt/format.h>

#include "battle/bots/skater_ai.h"
#include "platform/render/text_mesh.h"
#include "platform/rooms/room_client.h"
#include "rider/look/skins.h"
#include "rider/skater.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {

void DB::ChangeName(const std::string& name) {
    UserDisplayName = name;
    connect->ChangeDisplayName();
    // The name is sent to the room only when there is someone else to see it; the rider that is
    // not another peer's does the sending.
    if (Skaters.size() < 2 || !roomClient().inRoom()) return;
    const auto own =
        std::ranges::find_if(Skaters, [](const Ref<Skater>& rider) { return rider && !rider->IsOtherPeer; });
    if (own != Skaters.end()) (*own)->SendDisplayName();
}

Ref<Skater> DB::GetSkater(const GameObject& object) const {
    for (const Ref<Skater>& rider : Skaters) {
        if (rider && &rider->object() == &object) return rider;
    }
    return {};
}

// The place must be a valid index, since erasing at the end of a vector is undefined.
void DB::RemoveSkaterAt(std::size_t place) {
    Skaters.erase(Skaters.begin() + static_cast<std::ptrdiff_t>(place));
    SKINS::RemoveInstance(static_cast<int>(place));
}

void DB::RemoveBots() {
    // Walks a copy, because erasing from Skaters would invalidate a loop over it.
    for (const Ref<Skater>& rider : std::vector(Skaters)) {
        if (!rider) continue;
        LogInfo(fmt::format("Remove:{} / isAi:{}", rider->txmName->text, rider->IsAi));
        if (!rider->IsAi) continue;
        std::erase(Skaters, rider);
        rider->object().destroy();
    }
}

// An empty name asks for the first bot in stock order that is not riding yet, while a given name
// is matched even if that bot is riding. If nothing fits, the result is a class G bot in the
// default outfit with the player's own trick text.
BotInfo DB::GetBot(const std::string& userName) const {
    const auto isRiding = [this](const BotInfo& bot) {
        return std::ranges::any_of(Skaters, [&bot](const Ref<Skater>& rider) {
            return rider && rider->IsAi && rider->skai && rider->skai->botInfo.UserName == bot.UserName;
        });
    };
    for (const BotInfo& bot : BotStock) {
        if (!bot.UserName.empty() && (userName.empty() ? !isRiding(bot) : bot.UserName == userName)) return bot;
    }
    if (userName.empty()) LogInfo("Error : No BotInfo");
    return {userName, "", std::string(kDefaultOutfitText), dbTrick.StrTrick, "G"};
}

}  // namespace velmora
