/*
 * Empty bodies for two options-window check-box actions: calling either does nothing.
 */
#include "ui/Options.h"

namespace qlb {

void Check1_DoStuff(Game&) {}
void Check2_DoStuff(Game&) {}

}  // namespace qlb
