#pragma once
// The replays kept in the user folder ("replays/"): every run's recording lands there
// under a name that sorts by time, and only the newest `KEPT` stay.

#include <filesystem>
#include <vector>

namespace game::replay_store {

inline constexpr size_t KEPT = 10;
inline constexpr const char* EXTENSION = ".wbreplay";

std::filesystem::path folder();
// The kept replays, newest first.
std::vector<std::filesystem::path> list();
// A name for a new recording, after every kept one.
std::filesystem::path new_path();
// Removes all but the newest `KEPT`.
void prune();

}  // namespace game::replay_store
