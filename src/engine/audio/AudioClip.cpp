/*
 * Makes clips from resource files or downloaded bytes. The constructor detects the format and
 * measures the length once, so both can be asked for later without a sound device; the loaders
 * turn away bytes that are no sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace mw {

// Members are initialised in the order the class declares them, so `bytes_` must stay declared
// before `format_` and `length_`, which read it.
AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)),
      bytes_(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))),
      format_(AudioLength::Detect(*bytes_)),
      length_(static_cast<float>(AudioLength::Measure(*bytes_).value_or(0))) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    const std::string base(path);
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the file
    // name.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    const bool hasExtension = file.find('.') != std::string_view::npos;
    static constexpr std::string_view kExtensions[] = {".ogg", ".wav", ".mp3"};
    for (const std::string_view extension : kExtensions) {
        const std::string candidate = hasExtension ? base : base + std::string(extension);
        if (auto bytes = Resources::ReadBytes(candidate)) {
            auto clip = std::make_shared<AudioClip>(std::string(file.substr(0, file.find('.'))), std::move(*bytes));
            // The first file found decides: if it is no sound, the remaining extensions are not
            // tried.
            if (clip->format() != AudioFormat::Unknown) return clip;
            Log::Warning("AudioClip {} is no sound file", candidate);
            return nullptr;
        }
        if (hasExtension) break;
    }
    Log::Warning("AudioClip {} not found", path);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromMp3(std::vector<std::uint8_t> bytes, std::string name) {
    if (!AudioLength::Mp3(bytes)) {
        Log::Warning("AudioClip {}: the download holds no MPEG audio", name);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(bytes));
}

}  // namespace mw
