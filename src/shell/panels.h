#pragma once

#include <QStringList>

namespace engine {
class Node;
}

namespace shell {

// Every panel of the game exists from the start, so that the menu can slide each one.
// Panels whose own class is not written yet are made here as plain panels, at their start
// positions; a panel built before this runs is left alone.
void addMissingPanels(engine::Node* canvas);

// The main-screen elements that the menu and travel drive: the background picture, the
// cover behind the open menu and the loot log's toggle, when nobody has made them yet.
void addMissingScreenElements(engine::Node* canvas);

// The panels that slide in over the grind screen and out again: the return to the grind
// screen sends each of them out, and each carries a close button.
const QStringList& slidingPanels();

} // namespace shell
