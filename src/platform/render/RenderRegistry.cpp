/*
 * Keeps the one registry that components of every world share.
 */
#include "platform/render/RenderRegistry.h"

namespace platform {

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

}  // namespace platform
