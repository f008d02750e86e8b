/*
 * Compares its language with the current choice every frame, so it needs no change event, and
 * gives the chosen button a thicker white outline.
 */
#include "game/lang/LanguageMark.h"

#include "engine/ui/Image.h"
#include "game/lang/AppLanguage.h"

namespace game {

void LanguageMark::LateUpdate() {
    if (!face) {
        return;
    }
    const bool marked = AppLanguage::set_language == language;
    face->color = marked ? markedColor : color;
    face->outline = engine::Image::Outline{
        marked ? engine::Color::White() : engine::Color::Rgb(0x000000, 0.25f),
        marked ? 10.0f : 6.0f};
}

}  // namespace game
