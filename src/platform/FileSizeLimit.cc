/*
 * Sets SIGXFSZ to ignored, which programs started by exec inherit too.
 */
#include "platform/FileSizeLimit.h"

#include <signal.h>

namespace kirvo {

void FailWritesPastTheFileSizeLimit() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace kirvo
