#pragma once

#include <cstddef>
#include <string_view>

#include "platform/scene/ref.h"

namespace velmora {

class GameObject;
class SkinnedMeshRenderer;

/// The part set of one rider: its body and the meshes that it wears. The game keeps one set for each place of
/// `DB::Skaters`, and one for the outfit preview.
class SKINS {
public:
    /// Throws std::out_of_range for a place that no rider can have.
    static SKINS& GetSkinsInstance(int ind);
    static SKINS& instanceUI();
    /// Closes the gap when rider `ind` is taken out of `DB::Skaters`, so that the riders after it keep their sets.
    static void RemoveInstance(int ind);

    /// Makes `mesh` bend with the skeleton of `PersonBody`.
    void SetParts(SkinnedMeshRenderer& mesh) const;
    // Each stores the mesh and binds it.
    void SetHeads(SkinnedMeshRenderer& mesh) { wear(Heads, mesh); }
    void SetTops(SkinnedMeshRenderer& mesh) { wear(Tops, mesh); }
    void SetPants(SkinnedMeshRenderer& mesh) { wear(Pants, mesh); }
    void SetShoes(SkinnedMeshRenderer& mesh) { wear(Shoes, mesh); }
    void SetDecks(SkinnedMeshRenderer& mesh) { wear(Decks, mesh); }

    Ref<SkinnedMeshRenderer> PersonBody;
    Ref<SkinnedMeshRenderer> Heads;
    Ref<SkinnedMeshRenderer> Tops;
    Ref<SkinnedMeshRenderer> Pants;
    Ref<SkinnedMeshRenderer> Shoes;
    Ref<SkinnedMeshRenderer> Decks;

private:
    void wear(Ref<SkinnedMeshRenderer>& part, SkinnedMeshRenderer& mesh) const;
};

/// The skinned mesh on the child of that name. Throws `MissingObjectError` when the model has none.
SkinnedMeshRenderer& MeshOf(const GameObject& model, std::string_view child);

/// Gives one material of this mesh alone the texture at `path`. Throws `MissingResourceError` when there is none.
void SetTexture(SkinnedMeshRenderer& mesh, std::size_t material, std::string_view path);

}  // namespace velmora
