#pragma once

#include <gtest/gtest.h>

#include "park/park_editor.h"
#include "playtest/playtest.h"

namespace velmora {

/// The real game with the editor open on an empty, saved park. It is worked by taps and drags.
class Editor : public testing::Test {
protected:
    explicit Editor(PlaytestOptions options = {});

    ParkEditor& editor();
    JibList& jibs() { return *editor().jibList; }
    Transform& selection() { return *editor().SelectTransform; }
    /// The dialog's text; empty when there is none.
    std::string dialog();
    bool shows(std::string_view button);
    int remaining(int kind);

    void open();
    /// Saves, and confirms the message.
    void save();
    /// Opens the catalogue, scrolls to the kind and chooses it.
    void choose(int kind);
    Transform& add(int kind);
    void deselect();
    /// In pixels from the top left.
    Vec2 pointOf(Vec3 place);
    /// Drags a handle of the shown gizmo to where that offset of the world is seen.
    void dragHandle(std::string_view name, Vec3 offset);

    Playtest play;
};

}  // namespace velmora
