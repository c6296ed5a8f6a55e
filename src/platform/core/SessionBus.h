#pragma once
// Where the session has no D-Bus session bus, the D-Bus library starts one
// itself when the toolkit first asks for it (for the accessibility bridge,
// as the first window shows): it forks a helper from this process, whose
// other threads run by then. The child may stop for good on a lock one of
// them held at the fork, and the parent then waits for the helper's answer
// for ever, with the first window never shown. So where no bus is named in
// the environment and none lies in the user's runtime folder, the program
// names an address that fails at once. Such a session has no accessibility
// service to reach either. Programs started from this one (the browser)
// inherit the address, and like the program go without a bus they never had.

namespace platform {

// Call before the application object or any thread exists.
void refuseSessionBusAutolaunch();

}  // namespace platform
