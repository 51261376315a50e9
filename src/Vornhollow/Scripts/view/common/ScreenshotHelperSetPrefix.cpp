/*
 * Enters the component in the engine's registry and does nothing more.
 */
#include "Vornhollow/Scripts/view/common/ScreenshotHelperSetPrefix.h"

#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ScreenshotHelperSetPrefix);

}  // namespace Vornhollow
