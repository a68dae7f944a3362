#include "wiring/Wiring.h"

#include "ui/Wire.h"

namespace qlb {

void wireGame(Game& g) {
    wireShell(g);
}

}  // namespace qlb
