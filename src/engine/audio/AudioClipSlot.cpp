/*
 * Fills a slot from a resource path; a failed load throws before `clip_` changes, so the old clip
 * stays.
 */
#include "engine/audio/AudioClipSlot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"

namespace mw {

void AudioClipSlot::SetFromText(std::string_view path) {
    auto clip = AudioClip::Load(path);
    if (!clip) throw std::invalid_argument(fmt::format("no sound at \"{}\"", path));
    clip_ = std::move(clip);
}

}  // namespace mw
