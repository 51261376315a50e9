#pragma once

#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/scene/SceneFiles.h"

namespace Vornhollow {

/// Points the resources at the built content, loads its texts in `language` and forgets every screen file built
/// before, as a test that builds screens needs. False when the content has no such language.
inline bool UseTestContent(const char* language = "en") {
    mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
    auto& texts = mw::Translations::Get();
    texts.Clear();
    texts.LoadFolder();
    mw::SceneFiles::ClearCache();
    return texts.SetLanguage(language);
}

}  // namespace Vornhollow
