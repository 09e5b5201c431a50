#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/application.h"
#include "platform/storage/folder_lock.h"

namespace velmora {

/// Texts and integers by key, kept in `prefs.json` in the data folder.
///
/// All flushes of one frame reach the disk together at its end, as one atomic replacement, so that a purchase is
/// never half saved. What was not flushed is written on pause and quit. When the disk refuses, the old file stays
/// and the next flush tries again.
class Preferences : public Service {
public:
    /// Locks the data folder, and throws `StartupError` when another game holds it.
    /// A file that cannot be read is kept under another name, and the store starts empty.
    Preferences();
    ~Preferences() override;

    bool has(std::string_view key) const { return entries_.contains(key); }
    /// Empty when the key is absent or holds an integer.
    std::string getString(std::string_view key) const;
    /// `fallback` when the key is absent or holds a text.
    int getInt(std::string_view key, int fallback = 0) const;

    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void remove(std::string_view key);
    void removeAll();
    void flush() { flushRequested_ = true; }

    /// Something in the file is damaged: a copy of it is kept aside before it is next replaced.
    void keepFileAside();

    /// True once in a run, after the disk has refused a write, for whoever tells the player.
    bool takeWriteFailure();

    void endFrame() override;
    void onPause(bool paused) override;

private:
    using Value = std::variant<std::string, int>;

    void load();
    void set(std::string_view key, Value value);
    void commit();
    bool write();

    FolderLock lock_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> entries_;
    bool changed_ = false;
    bool flushRequested_ = false;
    bool damaged_ = false;
    bool copiedAside_ = false;
    bool writeFailed_ = false;
    bool failureTaken_ = false;
};

/// The preferences of the running game.
inline Preferences& prefs() {
    return app().service<Preferences>();
}

}  // namespace velmora
