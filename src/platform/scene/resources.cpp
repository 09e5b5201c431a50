/*
 * Finds resources in a cache per type, falling back on that type's providers in the order they
 * were added.
 */
#include "platform/scene/resources.h"

namespace velmora {

void Resources::releaseUnused() {
    for (auto& [type, loaded] : cache_) {
        // A count of one means that only the cache still holds it.
        std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

std::shared_ptr<void> Resources::find(std::type_index type, std::string_view path) {
    auto& loaded = cache_[type];
    if (const auto cached = loaded.find(path); cached != loaded.end()) return cached->second;
    for (auto [entry, end] = providers_.equal_range(type); entry != end; ++entry) {
        const Source& source = entry->second;
        if (!path.starts_with(source.prefix)) continue;
        // With prefix "ui/", the path "ui/icon" asks for "icon". A null answer is not cached, and
        // the next provider is tried.
        if (auto made = source.provider(path.substr(source.prefix.size()))) return loaded[std::string(path)] = made;
    }
    return nullptr;
}

}  // namespace velmora
