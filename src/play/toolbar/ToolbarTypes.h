#pragma once

namespace pixtarn {

/// The ways to play a board. The value is stored in the settings.
enum ToolbarType { ToolbarTypeNormal, ToolbarTypeMouse, ToolbarTypeKeyboard };

/// What a touch on the grid does in the touch layout.
enum ToolbarFillType { ToolbarFillTypeBlock, ToolbarFillTypeX, ToolbarFillTypeHint, ToolbarFillTypeZoom };

enum DirectionType {
    DirectionTypeLeft,
    DirectionTypeUp,
    DirectionTypeRight,
    DirectionTypeDown,
    DirectionTypeInPlace,  ///< Act on the selected cell without moving.
    DirectionTypeNone,
};

}  // namespace pixtarn
