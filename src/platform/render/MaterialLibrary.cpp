/*
 * Keeps the one material library of the process, built on the first call to Shared().
 */
#include "platform/render/MaterialLibrary.h"

namespace platform {

MaterialLibrary& MaterialLibrary::Shared() {
    static MaterialLibrary library;
    return library;
}

}  // namespace platform
