#pragma once
// How the pieces of the platform reach the state behind Platform. It needs
// Qt, so the program's modules cannot include it; screens and elements go
// through the narrower headers built on it (ScreenFrame.h, PictureLibrary.h).

#include "platform/Platform.h"
#include "platform/core/PlatformImpl.h"

namespace platform {

class PlatformAccess {
public:
    static PlatformImpl& impl(Platform& platform) { return *platform.impl_; }
};

}  // namespace platform
