#pragma once

#include <memory>
#include <unordered_map>

namespace velmora::gl {

/// The graphics device's copy of each `Source` that has been drawn, for as long as the source lives.
template <typename Source, typename Copy>
class DeviceCopies {
public:
    /// Makes the copy from the source at its first use.
    Copy& of(const std::shared_ptr<const Source>& source) {
        auto found = entries_.find(source.get());
        if (found == entries_.end()) found = entries_.emplace(source.get(), Entry{source, Copy(*source)}).first;
        // A new source may stand at the address of one that is gone.
        if (found->second.source.expired()) found->second = {source, Copy(*source)};
        return found->second.copy;
    }

    void releaseUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };
    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace velmora::gl
