#pragma once

#include <span>
#include <string>
#include <string_view>

// The game's own titles, shared by the game (which shows and awards them) and the server
// (which stores only these). No Qt here: the server does not link it.
namespace brimvale::titles {

// One title as the player can wear it: the key in Titles that earns it, the text shown,
// its colour and an optional small image (a path below the asset root, or empty).
struct GameTitle {
    const char* key;
    const char* shown;
    const char* colour;
    const char* image;
};

// The 56 titles of the title chooser, in its order.
std::span<const GameTitle> gameTitles();

// The marked-up active-title string: "[color=white]The Traveller[/color]", with
// "[img=25x25]assets/...[/img]" before the closing tag for a title with an image.
std::string activeTitleText(const GameTitle& title);

// Whether a text is exactly one of the active-title strings, the start value
// "[color=yellow]The Test[/color]" included.
bool isGameTitleText(std::string_view text);

} // namespace brimvale::titles
