#pragma once
// What the desktop's sound settings show for the program's stream: the
// program's name, the icon of its desktop entry and the role of a game, on
// PulseAudio and on PipeWire's own protocol. SDL takes the name and the role
// as hints; the icon reaches the servers only through their client
// libraries' environment (PULSE_PROP, PIPEWIRE_PROPS), so that is set only
// while a device opens and emptied after: a browser opened from the info
// dialog must not carry the program's icon into its own streams. A variable
// the user set is left as it is. Internal to the sound output; made on the
// thread that opens the device, around the open.

#include <string>

namespace platform {

struct SdlLibrary;

class StreamIdentity {
public:
    // `name` is the program's name as the desktop shows it, `iconName` the
    // name of its icon in the icon theme.
    StreamIdentity(const SdlLibrary& sdl, const std::string& name, const std::string& iconName);
    ~StreamIdentity();
    StreamIdentity(const StreamIdentity&) = delete;
    StreamIdentity& operator=(const StreamIdentity&) = delete;

    // Gives both variables an empty value where they have none. Call it once
    // before the program starts a thread: other threads read the environment
    // while a device opens, and a value given to a variable that exists
    // replaces one entry in place, where adding a variable may move the
    // whole environment from under a reader.
    static void reserveEnvironment();

private:
    bool setPulse_ = false;
    bool setPipeWire_ = false;
};

}  // namespace platform
