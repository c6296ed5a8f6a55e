/*
 * Fills a table of function pointers from two shared libraries opened at run time. The first call
 * of get() makes the only attempt, and its table and fault text stay in statics for all later
 * calls. An empty fault text means success; after a failure the caller gets null, even if part of
 * the table was filled.
 */
#include "platform/sound/SdlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

// The names the two libraries have kept for all of SDL 2.
constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";

class Opening {
public:
    explicit Opening(SdlLibrary& library) : library_(library) {}

    // Empty when all is there; otherwise what is missing.
    std::string open()
    {
        // RTLD_NOW resolves the library's own symbols at once, so a broken installation fails here
        // and not in the middle of a later call. RTLD_LOCAL keeps its names from serving libraries
        // loaded afterwards.
        void* sdl = dlopen(kSdl, RTLD_NOW | RTLD_LOCAL);
        if (sdl == nullptr)
            return dlerror();
        void* mixer = dlopen(kMixer, RTLD_NOW | RTLD_LOCAL);
        // dlerror() describes the latest failure of the loader, so it is read before another
        // loader call can replace the text.
        if (mixer == nullptr)
            return dlerror();
        find(sdl, "SDL_SetHint", library_.setHint);
        find(sdl, "SDL_getenv", library_.getenv);
        find(sdl, "SDL_GetError", library_.getError);
        find(sdl, "SDL_InitSubSystem", library_.initSubSystem);
        find(sdl, "SDL_QuitSubSystem", library_.quitSubSystem);
        find(sdl, "SDL_WasInit", library_.wasInit);
        find(sdl, "SDL_Quit", library_.quit);
        find(sdl, "SDL_FlushEvent", library_.flushEvent);
        find(sdl, "SDL_FlushEvents", library_.flushEvents);
        find(sdl, "SDL_PeepEvents", library_.peepEvents);
        find(sdl, "SDL_GetNumAudioDrivers", library_.getNumAudioDrivers);
        find(sdl, "SDL_GetAudioDriver", library_.getAudioDriver);
        find(mixer, "Mix_OpenAudio", library_.openAudio);
        find(mixer, "Mix_CloseAudio", library_.closeAudio);
        find(mixer, "Mix_LoadWAV", library_.loadWav);
        find(mixer, "Mix_FreeChunk", library_.freeChunk);
        find(mixer, "Mix_PlayChannel", library_.playChannel);
        find(mixer, "Mix_Playing", library_.playing);
        find(mixer, "Mix_HaltChannel", library_.haltChannel);
        return missing_;
    }

private:
    template <typename Function>
    void find(void* library, const char* name, Function& into)
    {
        // The cast checks nothing: the name in the string must belong to the function whose type
        // the member was declared with.
        into = reinterpret_cast<Function>(dlsym(library, name));
        // Only the first missing name is reported; the search still goes on through the rest.
        if (into == nullptr && missing_.empty())
            missing_ = std::string(name) + " is missing from the installed SDL";
    }

    SdlLibrary& library_;
    std::string missing_;
};

}  // namespace

const SdlLibrary* SdlLibrary::get(std::string& fault)
{
    // Must stand before openFault, whose initialisation writes into this table.
    static SdlLibrary library;
    static const std::string openFault = Opening(library).open();
    fault = openFault;
    return openFault.empty() ? &library : nullptr;
}

}  // namespace platform
