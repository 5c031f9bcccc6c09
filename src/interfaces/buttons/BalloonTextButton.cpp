/*
 * Builds a button of any size by stretching small pictures into one texture, once for the raised
 * look and once for the pressed one. The constructor settles the size, composes both looks and
 * lays the label over their middle.
 */
#include "interfaces/buttons/BalloonTextButton.h"

#include <algorithm>
#include <string>

#include "game_utils/Numbers.h"
#include "interfaces/HudPictures.h"
#include "platform/display/RenderTexture.h"

namespace {

constexpr int kCorner = 8;

}  // namespace

BalloonTextButton::BalloonTextButton(std::string_view label, int buttonWidth, int buttonHeight)
    : WIDTH(std::max(buttonWidth, 2 * kCorner)),
      HEIGHT(std::max(buttonHeight, 2 * kCorner)),
      buy_text(label, GameText::TYPE_SMALL_DARK) {
    setStates(composeLook("textButton2UpPart", "whiteQuad"), composeLook("textButton2DownPart", "greyQuad"));
    buy_text.setPivot(halfOf(buy_text.WIDTH), halfOf(buy_text.HEIGHT));
    buy_text.setPosition(halfOf(WIDTH), halfOf(HEIGHT));
    buy_text.touchable = false;
    addChild(buy_text);
}

platform::Texture BalloonTextButton::composeLook(std::string_view framePrefix, std::string_view fill) const {
    platform::RenderTexture look(WIDTH, HEIGHT);
    // A 48 by 19 button has column edges 0, 8, 40, 48 and row edges 0, 8, 11, 19, so the corners
    // stay 8 pixels and the middle takes the rest. At the least side, 16, the middle is empty.
    const int columnEdges[] = {0, kCorner, WIDTH - kCorner, WIDTH};
    const int rowEdges[] = {0, kCorner, HEIGHT - kCorner, HEIGHT};
    const auto fillCell = [&](const platform::Texture& piece, int column, int row) {
        look.draw(piece, columnEdges[column], rowEdges[row],
                  (columnEdges[column + 1] - columnEdges[column]) / piece.width,
                  (rowEdges[row + 1] - rowEdges[row]) / piece.height);
    };

    // The pieces are numbered clockwise from the top left corner.
    constexpr std::pair<int, int> kFrameCells[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    int number = 0;
    for (const auto& [column, row] : kFrameCells) {
        // Raised before use, so the names end in 1 to 8.
        fillCell(hudPicture(std::string(framePrefix) + std::to_string(++number)), column, row);
    }
    fillCell(hudPicture(fill), 1, 1);
    return look.texture();
}
