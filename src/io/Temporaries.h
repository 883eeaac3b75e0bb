// The temporary files the safe writer puts beside its targets, named
// ".NAME.XXXXXX.PID~" after the target and the writing process. A run ended
// by SIGTERM, SIGINT or SIGHUP removes its own; one killed outright leaves
// them, and the next write beside the same target removes those whose
// process is gone.
#pragma once

#include <string>

// A new temporary's name beside `target` (a native path), with `letters`
// making it unique among this process's.
std::string TemporaryName(const std::string& target, const std::string& letters);

// Creates the new, empty file `path` (0666 less the umask) and knows it, so
// that a terminating signal on any thread, at any moment, leaves no file
// behind; -1 with errno set when it cannot (EINTR once such a signal came).
int CreateKnownTemporary(const std::string& path);
// Once a known temporary is renamed or removed, a signal leaves it alone.
void ForgetTemporary(const std::string& path);

// From now on SIGTERM, SIGINT and SIGHUP remove the temporaries known here
// and then end the process as the signal would have.
void RemoveTemporariesOnSignals();

// Removes the temporaries beside `target` left by processes that no longer run.
void RemoveLeftTemporaries(const std::string& target);
