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

// While a temporary is known here, a terminating signal removes it.
void RememberTemporary(const std::string& path);
void ForgetTemporary(const std::string& path);

// From now on SIGTERM, SIGINT and SIGHUP remove the temporaries known here
// and then end the process as the signal would have.
void RemoveTemporariesOnSignals();

// Removes the temporaries beside `target` left by processes that no longer run.
void RemoveLeftTemporaries(const std::string& target);
