#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Maps the fields of `DB` to the keys of the local store.
class ConnectLocal : public Component {
public:
    /// Whether the store holds a player at all, however damaged.
    static bool HasSavedPlayer();

    /// Saves a new player's progress; the registration stores the id and the name.
    void AllSetZDB() const;
    /// Loads the saved player's progress. A value that is missing or damaged takes a new player's, and the other
    /// values stay. False, changing nothing, when no player is saved.
    bool GetFromZDB() const;
    /// Counts this login, and saves its time and the EX that visitors brought.
    void UpdateLoginData() const;

    // Each saves a payment together with what it bought.
    void SaveUnlockWear() const;
    void SaveTrick() const;
    void SaveX() const;
    void SaveUnlockJib() const;
    void SaveChangeParam() const;
};

}  // namespace velmora
