#pragma once

#include <string_view>
#include <vector>

#include "levels/GenericScript.h"
#include "platform/runtime/MapFile.h"

// Each classifier appends the record of a marker of its own family to the list, and ignores every other marker.

void CheckCollisionsScripts(const platform::Marker& marker, std::vector<GenericScript>& list);
void CheckNPCsScripts(const platform::Marker& marker, std::vector<GenericScript>& list);
void CheckEnemiesScripts(const platform::Marker& marker, std::vector<GenericScript>& list);
void CheckItemsScripts(const platform::Marker& marker, std::vector<GenericScript>& list);
void CheckDecorationsScripts(const platform::Marker& marker, std::vector<GenericScript>& list);
/// A two-tile block appends two records: its own and its partner's.
void CheckBlocksScripts(const platform::Marker& marker, std::vector<GenericScript>& list);

enum class MarkerFamily { kCollisions, kVillagers, kEnemies, kItems, kDecorations };

/// The classes that one classifier knows.
std::vector<std::string> markerClassesOf(MarkerFamily family);

/// The number after the first "_" of an instance name, such as the 3 of "skeleton_3"; 0 when there is none.
int getParam(std::string_view name);
/// The facing of a character's marker: down as drawn, then left, up and right by quarter turns clockwise.
int getDirection(double rotation);
