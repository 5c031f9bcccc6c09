#pragma once

#include <string>

class Session;

/// Carries out one line of the playtest protocol, and answers with the game's state as one line of JSON.
/// A command that fails adds "error" to the answer.
std::string interpret(Session& session, const std::string& line);
