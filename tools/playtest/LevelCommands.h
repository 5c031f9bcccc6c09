#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/runtime/MapFile.h"

class Level;
class LevelState;
class Session;

/// Enters a level as if the player had chosen it; it is built and not yet updated. Both numbers count from 1.
/// A map given here serves for the level's restarts too. Throws, with nothing changed, when the level cannot be built.
void enterLevel(Session& session, int world, int number, std::optional<platform::MapFile> map = {});

/// Null on every other screen.
LevelState* currentLevelScreen(Session& session);
Level* currentLevel(Session& session);

/// The `level` entry of an answer.
nlohmann::ordered_json describeLevel(Session& session);
