/*
 * Passes text between the engine and SDL's clipboard; a failed read gives an empty string, a
 * failed write a warning in the log.
 */
#include "host/desktop/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace mw {

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL hands over the buffer, so it is freed once copied.
    SDL_free(text);
    return copy;
}

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

}  // namespace mw
