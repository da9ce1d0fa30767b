#pragma once
// How many cores this process may run on: those its affinity allows where the system says
// (a run started under taskset or in a container limited to some cores), else every core.
namespace kirvo {

int AvailableCores();

}  // namespace kirvo
