#pragma once

namespace core {
class GameManager;
}

namespace account {

class SaveManager;

// Turns the fetched save record (saves.FetchedData) into the running game: brings an older
// layout up to date, loads every key with checks (a missing or malformed key takes its
// new-player or migration value), applies the load-time repairs, grants the offline progress
// and shows it on the welcome-back panel, opens the first-time help, takes away a Deific
// title that is no longer held, uploads the result and sets Loading to 1.
//
// The main scene's start-up calls it once, through GameManager::CloudLoad(), after the
// scene has been given its account (connectAccount) and before its first frame.
void CloudLoad(SaveManager& saves, core::GameManager& root);

} // namespace account
