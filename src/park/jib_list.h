#pragma once

#include <string>
#include <vector>

#include "park/park_layout.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace velmora {

/// One object's record before and after a change. At the pool height it was, or is, not in the park.
struct UnReAct {
    Jib fromStatus;
    Jib toStatus;
};

/// What one undo takes back: one change, or one for each gate of a warp pair.
using EditStep = std::vector<UnReAct>;

/// The books of the park editor, on whose object it sits: a record of every object, placed or pooled, the history of
/// their changes, and the catalogues of templates and materials.
class JibList : public Component {
public:
    /// Asks `AddJib` for a new deploy id; `IsExistJibUnder` gives it when the pool has no such object.
    static constexpr int kNoDeployId = -1;

    // Objects and their records (jib_list.cpp)

    /// The resource path of a kind's template.
    static std::string GetPrefab(int id);
    /// The other gate of a warp pair; null for any other object.
    static GameObject* partnerOf(const GameObject& jib);
    /// The placed objects, oldest first.
    std::vector<GameObject*> placedObjects() const;
    /// The object of a record, placed or pooled.
    GameObject& objectOf(const Jib& record) const;
    /// How many objects are placed.
    int GetJibsCount() const;
    /// The lowest deploy id among the pooled objects of a kind.
    int IsExistJibUnder(int idp) const;
    /// Records an object that is being shown, adds that to the history, and returns its deploy id. Once all ids have
    /// been given out, the object that has lain longest in the pool is destroyed for its id.
    int AddJib(const Transform& jibtra, int idp, int idd);
    /// Renews an object's record and, if anything has changed, adds that to the history.
    void SetInfo(const Transform& jibtra);
    /// Puts the object where the snapshot says and renews its record, leaving the history alone.
    void restore(Transform& jibtra, const Jib& snapshot);
    /// Makes the place where an object now stands the one at which the newest step showed it: for a copy.
    void amendAddition(const Transform& jibtra);
    /// Renews the records of all placed objects. Pooled ones keep theirs, so that they are used again.
    void ReserveAllJib();
    /// The layout document of the placed objects, as their records have them.
    std::string layoutText(int ground) const;
    /// Writes that document to the own park's file and `DBJib::JsonParkMy`. On failure it logs an error, changes
    /// neither and returns false.
    [[nodiscard]] bool FileJson(int ground) const;

    // History (jib_list_history.cpp)

    /// Adds a step, and discards what could have been redone.
    void stackAction(const Jib& frm, const Jib& to);
    /// Makes the two newest steps one.
    void joinLastActions();
    void ResetAction();
    /// Undone steps count too.
    int GetActionCount() const { return static_cast<int>(actions.size()); }
    bool IsUndo() const { return cntUndo < GetActionCount(); }
    bool IsRedo() const { return cntUndo > 0; }
    /// These move through the history and give the snapshots to restore: none at its end.
    std::vector<Jib> Undo();
    std::vector<Jib> Redo();

    // Materials (jib_list_materials.cpp)

    /// The place in `JibMats` of the material of that name; `kNoMaterial` when there is none.
    int GetMatId(const Material& mat) const;
    /// The slots of the renderer on this very object.
    MaterialIds GetMatIdsByTra(const Transform& tra) const;
    /// With its texture loaded. Null for `kNoMaterial`.
    MaterialPtr GetMaterial(int id);
    /// Loads the textures of the materials that a placed object wears.
    void loadTextures(GameObject& jib);
    void ClearAllMatTex();

    /// The objects that carry a placed object's renderers: itself, or the parts of a section.
    static std::vector<GameObject*> partsOf(GameObject& jib);

    std::vector<MaterialPtr> JibMats;
    /// Least recently changed first.
    std::vector<Jib> Jibs;
    /// The next deploy id.
    int idDepInc = 0;
    /// Oldest first.
    std::vector<EditStep> actions;
    /// How many of the newest steps are undone.
    int cntUndo = 0;

private:
    const Jib* findRecord(int deployId) const;
    const Jib& recordOf(const GameObject& jib) const;
    Jib readRecord(const Transform& jibtra, int kind, int deployId) const;
    Jib readRecord(const Transform& jibtra) const;
    MaterialIds readMaterials(GameObject& jib) const;
    void store(const Jib& record);
    int takeDeployId();
    void discardUndone();
    void forgetHistoryOf(int deployId);
};

}  // namespace velmora
