#pragma once

class Level;

/// Tops the breakable blocks up, one at a time on a random free tile, when too many of them are gone.
class BlockRespawner {
public:
    explicit BlockRespawner(Level& owner);

    /// Counts down to the next block that is owed, and makes it.
    void update();
    /// Owes a block if `breakablesLeft` is too few.
    void checkStock(int breakablesLeft);

    void spawnBlock(int amount = 1);
    void setSpawnBlock(int amount) { BLOCKS_TO_SPAWN = amount; }

    int INITIAL_BLOCKS_AMOUNT = 0;  ///< Breakable blocks built from the map, food included.
    int BLOCKS_TO_SPAWN = 0;

private:
    void tryRandomTile();
    bool isTileOpen(int column, int row) const;

    Level& level;
    int blocks_spawn_counter_1;
};
