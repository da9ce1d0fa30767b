#include "cli/Commands.h"

namespace kirvo {

std::string UsageText() {
  return "Usage: kirvo [-C DIR]\n"
         "       kirvo [-C DIR] run pair|single NAME [--steps FILE] [--show-orthographic]\n"
         "             [--show-persistent] [--jobs N]\n"
         "       kirvo [-C DIR] trace pair|single NAME [--steps FILE] [...]\n"
         "       kirvo [-C DIR] check NAME\n"
         "       kirvo --help | --version\n"
         "\n"
         "Without a command, the full-screen workbench in the current directory (or DIR).\n"
         "\n"
         "Commands (no screen; loading messages and cautions go to stderr):\n"
         "  run pair NAME      Pair Batch over NAME.PAR: GOOD.OUT, BAD.OUT, TRACE.RAW\n"
         "  run single NAME    Singleton Batch over NAME.SNG: SINGLE.OUT, TRACE.RAW\n"
         "  trace pair|single NAME\n"
         "                     that run, then the Rule Trace: TRACE.RUL\n"
         "  check NAME         load the model with every loading check and list them\n"
         "\n"
         "Options:\n"
         "  -C DIR, --directory=DIR  work in DIR instead of the current directory\n"
         "  --steps FILE             also write every derivation step to FILE (UTF-8 TSV);\n"
         "                           never a model's file (.ALF .MAK .ORD .PAR .SNG .MAP),\n"
         "                           a file the runs write or the help file; a device, a\n"
         "                           FIFO or /dev/stdout is written straight through\n"
         "  --show-orthographic      put the etymon orthographic steps in the steps file\n"
         "  --show-persistent        put the persistent steps in the steps file\n"
         "  --jobs N                 derive on N threads (default: every core); the files\n"
         "                           are the same whatever N\n"
         "  -h, --help               this text\n"
         "  -V, --version            the version\n"
         "\n"

         "Exit status:\n"
         "  0  every entry judged right (single: every entry derived); check: loads clean\n"
         "  1  some pair wrong or some entry set aside; check: warnings only\n"
         "  2  an error, named with its file; the results of the run before are kept\n"
         "  3  nothing to judge: the list holds no entry or every entry was set aside\n"
         "See kirvo(1).\n";
}

std::string VersionText() {
  return "kirvo " KIRVO_VERSION "\n";
}

}  // namespace kirvo
