#pragma once

namespace game {

/// Loads the lobby. Where the settings name a web site with terms, the player has to accept them once before.
void enter_first_lobby();
void store_privacy_consent();

} // namespace game
