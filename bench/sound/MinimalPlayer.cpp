// What first_sound_bench holds the program's first sound against: the least
// an SDL_mixer program does to play one WAV file on a key press in its X
// window, with the same format and buffer as the program's sound output. With
// --open-on-press it starts the audio system and opens the device at each
// press instead of once at the start, as a program whose device is closed.
//
//   first_sound_player [--open-on-press] FILE.wav

#include <SDL.h>
#include <SDL_mixer.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

bool openAudio()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool openOnPress = argc == 3 && std::strcmp(argv[1], "--open-on-press") == 0;
    if (argc != (openOnPress ? 3 : 2)) {
        std::fprintf(stderr, "Usage: first_sound_player [--open-on-press] FILE.wav\n");
        return 2;
    }
    const char* file = argv[argc - 1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 1;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 300, 0, 0, 0);
    XStoreName(display, window, "first sound player");
    XSelectInput(display, window, KeyPressMask);
    XMapWindow(display, window);
    XFlush(display);
    Mix_Chunk* chunk = nullptr;
    if (!openOnPress && (!openAudio() || (chunk = Mix_LoadWAV(file)) == nullptr))
        return 1;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress)
            continue;
        if (openOnPress) {
            if (chunk != nullptr) {
                Mix_FreeChunk(chunk);
                Mix_CloseAudio();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
            if (!openAudio() || (chunk = Mix_LoadWAV(file)) == nullptr)
                return 1;
        }
        Mix_HaltChannel(-1);
        Mix_PlayChannel(-1, chunk, 0);
    }
}
