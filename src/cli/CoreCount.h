// How many cores this process may run on, for the default number of workers.
#pragma once

// The processors the process's affinity allows (taskset, a container's CPU
// set), at least 1.
int UsableCores();
